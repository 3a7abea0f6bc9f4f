/*
 * Turns the command line, the environment and an INI config file into AppSettings, or else into a
 * message with an exit code. One table of keys drives the help text, the option registration and
 * the value lookup, all matched by index. A counter-display flag is taken out of the arguments
 * before parsing. The steps run in order: parse, answer help, locate the config file, merge each
 * key across the three sources, then validate.
 */
#include "core/config/app_settings.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// One row per setting, naming it in each of the three sources, plus its help text.
struct SettingKey
{
    const char *option;      // command line: --api-base-url
    const char *environment; // KELVO_API_BASE_URL
    const char *file;        // config file key: api_base_url
    const char *description;
    const char *valueName;
};

// Row order matters: parse reads values by index (0 for the base URL up to 6 for the history
// days), so inserting a row shifts every later index.
constexpr SettingKey keys[] = {
    {"api-base-url", "KELVO_API_BASE_URL", "api_base_url", "Base address of the Finance API (https://...).", "url"},
    {"api-token", "KELVO_API_TOKEN", "api_token",
     "Access token for the Finance API. A command line is visible to every local user in the process list: "
     "prefer the environment or the config file.",
     "token"},
    {"website-url", "KELVO_WEBSITE_URL", "website_url", "Address of the maker's web site.", "url"},
    {"website-name", "KELVO_WEBSITE_NAME", "website_name", "Display name of the maker's web site.", "name"},
    {"contact-email", "KELVO_CONTACT_EMAIL", "contact_email", "Contact e-mail address.", "address"},
    {"rates-store", "KELVO_RATES_STORE", "rates_store",
     "File of the last known rates and their history (default: in the application's data folder).", "file"},
    {"rate-history-days", "KELVO_RATE_HISTORY_DAYS", "rate_history_days",
     "Days of rate history to keep (default 90).", "n"},
};

} // namespace

// The platform's per-application config folder, with kelvo.conf as the file name.
QString AppSettings::defaultConfigFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/kelvo.conf");
}

AppSettings::ParseResult AppSettings::parse(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "KELVO: live exchange rates, a currency calculator, rate charts and banking look-ups.\n"
        "Each setting is read from the config file, then the environment, then the command line; "
        "the later source wins."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption configOption(QStringLiteral("config"),
                                          QStringLiteral("Config file (INI; keys api_base_url, api_token, website_url, "
                                                         "website_name, contact_email, rates_store, rate_history_days). Environment: KELVO_CONFIG."),
                                          QStringLiteral("file"));
    // The config path does not come from the keys table. It is taken from the command line, else
    // KELVO_CONFIG, else the default file.
    parser.addOption(configOption);
    // Its value is optional, which the parser cannot express: the argument is taken out before
    // parsing and the option stands here only for --help.
    parser.addOption(QCommandLineOption(QStringLiteral("counter-display"),
                                        QStringLiteral("Opens the counter display at start; --counter-display=SCREEN "
                                                       "opens it on the screen of that name.")));
    const QString counterDisplayFlag = QStringLiteral("--counter-display");
    std::optional<QString> counterDisplayScreen;
    QStringList parsedArguments;
    // Index 0, the program name, is never treated as the flag. For example, "--counter-display=
    // Left " gives the screen "Left", a bare "--counter-display" gives an empty name, and no flag
    // leaves the optional empty.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (i > 0 && argument == counterDisplayFlag) {
            counterDisplayScreen = QString();
        } else if (i > 0 && argument.startsWith(counterDisplayFlag + u'=')) {
            counterDisplayScreen = argument.mid(counterDisplayFlag.size() + 1).trimmed();
        } else {
            parsedArguments.append(argument);
        }
    }
    // Kept in the same order as keys, so options[i] belongs to keys[i].
    QList<QCommandLineOption> options;
    for (const SettingKey &key : keys) {
        options.append(QCommandLineOption(QString::fromLatin1(key.option),
                                          QStringLiteral("%1 Environment: %2.")
                                              .arg(QString::fromLatin1(key.description), QString::fromLatin1(key.environment)),
                                          QString::fromLatin1(key.valueName)));
        parser.addOption(options.last());
    }

    ParseResult result;
    // On a parse error, the message and the help text go back with exit code 2 and no settings.
    if (!parser.parse(parsedArguments)) {
        result.output = parser.errorText() + u'\n' + parser.helpText();
        result.exitCode = 2;
        return result;
    }
    // Help returns with no settings and exitCode left unchanged, so main prints the text and
    // stops.
    if (parser.isSet(help)) {
        result.output = parser.helpText();
        return result;
    }

    QString configFile = parser.value(configOption);
    if (configFile.isEmpty())
        configFile = environment.value(QStringLiteral("KELVO_CONFIG"));
    // Only a file that was named explicitly must exist. A missing default file opens empty, so
    // every key falls through to the environment and the command line.
    const bool configNamed = !configFile.isEmpty();
    if (!configNamed)
        configFile = defaultConfigFile();
    if (configNamed && !QFileInfo::exists(configFile)) {
        result.output = QStringLiteral("Config file not found: %1").arg(configFile);
        result.exitCode = 2;
        return result;
    }
    const QSettings file(configFile, QSettings::IniFormat);

    QStringList values;
    // Later sources override earlier ones. An environment variable counts as soon as it exists, so
    // KELVO_API_BASE_URL set to an empty string clears a file's api_base_url.
    for (qsizetype i = 0; i < qsizetype(std::size(keys)); ++i) {
        const SettingKey &key = keys[i];
        QString value = file.value(QString::fromLatin1(key.file)).toString();
        if (environment.contains(QString::fromLatin1(key.environment)))
            value = environment.value(QString::fromLatin1(key.environment));
        if (parser.isSet(options[i]))
            value = parser.value(options[i]);
        // Trimming comes first, so whitespace at either end, including a final line break, is
        // removed before the check.
        value = value.trimmed();
        if (ApiConfig::holdsControlCharacter(value)) {
            // The value itself may be a secret (the token), and would break the console line.
            result.output = QStringLiteral("The setting %1 (environment %2, config file key %3) holds a control "
                                           "character such as a line break or a tab; it is refused and not shown. "
                                           "Write it on one line.")
                                .arg(QStringLiteral("--") + QString::fromLatin1(key.option),
                                     QString::fromLatin1(key.environment), QString::fromLatin1(key.file));
            result.exitCode = 2;
            return result;
        }
        values.append(value);
    }

    AppSettings settings;
    // StrictMode leaves malformed input marked invalid instead of correcting it; the check below
    // relies on that.
    settings.apiBaseUrl = QUrl(values[0], QUrl::StrictMode);
    settings.apiToken = values[1];
    settings.websiteUrl = QUrl(values[2], QUrl::StrictMode);
    settings.websiteName = values[3];
    settings.contactEmail = values[4];
    settings.ratesStorePath = values[5];
    settings.counterDisplayScreen = counterDisplayScreen;
    // An empty value leaves rateHistoryDays as it is. "30" is accepted, while "0", "-5" and "abc"
    // are refused with exit code 2.
    if (!values[6].isEmpty()) {
        bool ok = false;
        settings.rateHistoryDays = values[6].toInt(&ok);
        if (!ok || settings.rateHistoryDays < 1) {
            result.output = QStringLiteral("Invalid number of rate history days: %1").arg(values[6]);
            result.exitCode = 2;
            return result;
        }
    }
    if (!values[0].isEmpty() && (!settings.apiBaseUrl.isValid() || settings.apiBaseUrl.host().isEmpty())) {
        result.output = QStringLiteral("Invalid Finance API address: %1").arg(ApiConfig::scrubUserInfo(values[0]));
        result.exitCode = 2;
        return result;
    }
    // Reached only after every check has passed. A set settings value tells main to go on
    // starting.
    result.settings = settings;
    return result;
}
