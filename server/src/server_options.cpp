/*
 * Turns argv into a ServerOptions, or into a message about the first argument it refuses.
 * Arguments are read left to right, so a repeated option's last value wins, except --fault, whose
 * specs accumulate in order. The environment token is only the starting value, and --token
 * replaces it. A value comes either inline as --name=value or from the next argument.
 */
#include "server_options.h"

#include "text_util.h"
#include "time_util.h"

#ifndef KELVO_FINANCE_API_DATA_DIR
// Built-in data directory, used unless --data-dir names another.
#define KELVO_FINANCE_API_DATA_DIR "data"
#endif

std::string ServerOptions::usage()
{
    return "Usage: finance-api [options]\n"
           "\n"
           "A local Finance API for Kelvo: currency board, grouped rates, letters,\n"
           "time series, IBAN, BIN, SWIFT and VAT look-ups, with fault injection.\n"
           "\n"
           "  --host HOST            address to listen on (default 127.0.0.1)\n"
           "  --port PORT            port, 0 for any free port (default 0)\n"
           "  --token TOKEN          bearer token every request must carry (default: the\n"
           "                         KELVO_API_TOKEN environment variable, which is better:\n"
           "                         a command line is visible to every local user in the\n"
           "                         process list)\n"
           "  --seed N               seed of the simulated market (default 1)\n"
           "  --now TIME             fix the market's clock: epoch seconds or ISO 8601\n"
           "  --pref-lang CODE       \"lang\" of /FinanceApi/pref-lang (default en; empty: left out)\n"
           "  --pref-currency CODE   \"currency\" of /FinanceApi/pref-lang (default USD_IST; empty: left out)\n"
           "  --data-dir DIR         directory of the data files\n"
           "  --threads N            worker threads answering requests (default 64)\n"
           "  --fault PATH:SPEC      inject a fault, e.g. /FinanceApi/iban:mode=error,status=500,message=down\n"
           "                         (repeatable; see README.md)\n"
           "  --exit-with-parent     stop when the process that started this one ends\n"
           "  --verbose              log every request to stderr\n"
           "  --help                 show this text\n";
}

ParsedServerOptions ServerOptions::parse(int argc, const char *const argv[], const char *tokenFromEnvironment)
{
    ParsedServerOptions result;
    ServerOptions options;
    options.dataDir = KELVO_FINANCE_API_DATA_DIR;
    if (tokenFromEnvironment)
        options.token = tokenFromEnvironment;

    // Returns the result with options left empty, which is what marks the parse as failed.
    const auto fail = [&](const std::string &message) {
        result.error = message;
        return result;
    };

    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        std::optional<std::string> inlineValue;
        // Only arguments starting with "--" are split at the first '=', so "-h=x" is reported as
        // an unknown option.
        if (const size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        // Takes the next argument by advancing i, so a value that itself starts with "--" is used
        // as the value and not read as an option.
        const auto value = [&]() -> std::optional<std::string> {
            if (inlineValue)
                return inlineValue;
            if (i + 1 < argc)
                return std::string(argv[++i]);
            return std::nullopt;
        };

        // Flags take no value; "--verbose=1" is split to "--verbose" and its inline value is
        // ignored.
        if (name == "--help" || name == "-h") {
            options.showHelp = true;
        } else if (name == "--verbose") {
            options.verbose = true;
        } else if (name == "--exit-with-parent") {
            options.exitWithParent = true;
        } else if (name == "--host" || name == "--port" || name == "--token" || name == "--seed" || name == "--now"
                   || name == "--pref-lang" || name == "--pref-currency" || name == "--data-dir"
                   || name == "--threads" || name == "--fault") {
            const auto given = value();
            if (!given)
                return fail(name + " needs a value");
            const std::string &v = *given;
            if (name == "--host") {
                if (v.empty())
                    return fail("--host needs an address");
                options.host = v;
            } else if (name == "--port") {
                // Length is checked before std::stoi, so a long digit string is refused instead of
                // making std::stoi throw; "00080" passes as 80.
                if (!text::isDigits(v) || v.size() > 5 || std::stoi(v) > 65535)
                    return fail("--port must be a number from 0 to 65535");
                options.port = std::stoi(v);
            } else if (name == "--token") {
                options.token = v;
            } else if (name == "--seed") {
                // Nineteen digits always fit in 64 bits, so std::stoull cannot overflow here.
                if (!text::isDigits(v) || v.size() > 19)
                    return fail("--seed must be a whole number");
                options.seed = std::stoull(v);
            } else if (name == "--now") {
                const auto now = timeutil::parseInstant(v);
                if (!now)
                    return fail("--now must be epoch seconds or an ISO 8601 time such as 2025-06-01T12:00:00Z");
                options.nowMillis = now;
            } else if (name == "--pref-lang") {
                options.prefLang = v;
            } else if (name == "--pref-currency") {
                options.prefCurrency = v;
            } else if (name == "--data-dir") {
                options.dataDir = v;
            } else if (name == "--threads") {
                // At most four digits and a floor of two give the stated range of 2 to 9999.
                if (!text::isDigits(v) || v.size() > 4 || std::stoi(v) < 2)
                    return fail("--threads must be a number from 2 to 9999");
                options.threads = std::stoi(v);
            } else if (name == "--fault") {
                auto parsed = FaultPlan::parseSpec(v);
                if (!parsed.fault)
                    return fail("--fault " + v + ": " + parsed.error);
                options.faults.push_back(*parsed.fault);
            }
        } else {
            return fail("unknown option " + name + " (see --help)");
        }
    }
    // Only --help may go without a token; an explicit empty --token clears the environment's token
    // and fails here.
    if (!options.showHelp && options.token.empty())
        return fail("no access token: pass --token TOKEN or set KELVO_API_TOKEN");
    result.options = std::move(options);
    return result;
}
