#include "finance_server.h"
#include "server_options.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <pthread.h>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

int main(int argc, char *argv[])
{
    const auto parsed = ServerOptions::parse(argc, argv, std::getenv("KELVO_API_TOKEN"));
    if (!parsed.options) {
        std::cerr << "finance-api: " << parsed.error << '\n';
        return 2;
    }
    const ServerOptions &options = *parsed.options;
    if (options.showHelp) {
        std::cout << ServerOptions::usage();
        return 0;
    }

    if (options.exitWithParent) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may already be gone by the time the request above was made.
        if (getppid() == 1)
            return 0;
    }

    // Signals go to one waiting thread that stops the server in order; every
    // other thread (the HTTP workers included) inherits the blocked mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    std::unique_ptr<FinanceServer> server;
    try {
        server = std::make_unique<FinanceServer>(options);
    } catch (const std::exception &e) {
        std::cerr << "finance-api: cannot load its data: " << e.what() << '\n';
        return 1;
    }
    if (server->bind() < 0) {
        std::cerr << "finance-api: cannot listen on " << options.host << " port " << options.port << '\n';
        return 1;
    }

    std::thread signalWaiter([&server, signals] {
        int received = 0;
        sigwait(&signals, &received);
        server->stop();
    });

    std::printf("listening on %s\n", server->baseUrl().c_str());
    std::fflush(stdout);

    const bool ran = server->run();
    // run() also returns when listening fails; wake the waiter so it can finish.
    pthread_kill(signalWaiter.native_handle(), SIGTERM);
    signalWaiter.join();
    return ran ? 0 : 1;
}
