#pragma once

#include "fault_plan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The command line of finance-api.
class ServerOptions
{
public:
    std::string host = "127.0.0.1";
    int port = 0;
    std::string token;
    std::uint64_t seed = 1;
    std::optional<std::int64_t> nowMillis; // fixed market time; the real clock when empty
    std::string prefLang = "en";
    std::string prefCurrency = "USD_IST";
    std::string dataDir;
    int threads = 64;
    bool verbose = false;
    bool exitWithParent = false;
    std::vector<FaultPlan::Fault> faults;

    bool showHelp = false;

    // tokenFromEnvironment: the value of KELVO_API_TOKEN, if set.
    static struct ParsedServerOptions parse(int argc, const char *const argv[], const char *tokenFromEnvironment);
    static std::string usage();
};

struct ParsedServerOptions
{
    std::optional<ServerOptions> options;
    std::string error; // why the command line was refused
};
