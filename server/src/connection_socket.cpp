/*
 * Finds one connection's socket among the process's open descriptors by its local and remote
 * ports, then writes raw bytes to it or shuts it down. findSocket relies on listing /proc/self/fd;
 * sendAll and shutDown act on whatever descriptor they are given.
 */
#include "connection_socket.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace connection {

namespace {

// Returns -1 for any family other than IPv4 and IPv6, so such a socket never matches a real port.
int portOf(const sockaddr_storage &address)
{
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in &>(address).sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6 &>(address).sin6_port);
    return -1;
}

} // namespace

int findSocket(int localPort, int remotePort)
{
    DIR *directory = opendir("/proc/self/fd");
    if (!directory)
        return -1;
    int found = -1;
    while (dirent *item = readdir(directory)) {
        char *end = nullptr;
        const long fd = std::strtol(item->d_name, &end, 10);
        // Skips entries that are not a plain number, such as "." and "..", and skips the
        // descriptor opendir holds for the listing itself.
        if (end == item->d_name || *end != '\0' || fd == dirfd(directory))
            continue;
        sockaddr_storage local{};
        sockaddr_storage remote{};
        socklen_t localLength = sizeof local;
        socklen_t remoteLength = sizeof remote;
        // These calls fail for descriptors that are not sockets or have no peer, and those
        // descriptors are skipped.
        if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr *>(&local), &localLength) != 0)
            continue;
        if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr *>(&remote), &remoteLength) != 0)
            continue;
        if (portOf(local) == localPort && portOf(remote) == remotePort) {
            found = static_cast<int>(fd);
            break;
        }
    }
    closedir(directory);
    return found;
}

bool sendAll(int socket, const std::string &bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        // send may write only part of the buffer, so the loop resumes after what was sent.
        // MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE.
        const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

void shutDown(int socket)
{
    ::shutdown(socket, SHUT_RDWR);
}

} // namespace connection
