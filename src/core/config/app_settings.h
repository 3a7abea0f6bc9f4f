#pragma once

#include "core/network/api_config.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The program's settings that are not user choices: where the Finance API is, its token, and
// the maker's addresses. Read from a config file, then the environment, then the command line;
// each later source wins.
struct AppSettings
{
    QUrl apiBaseUrl;
    QString apiToken;
    QUrl websiteUrl;
    QString websiteName;
    QString contactEmail;
    // The file of last known rates; empty for the platform's application-data folder.
    QString ratesStorePath;
    // How many days of rate history are kept.
    int rateHistoryDays = 90;
    // Set when the counter display is to open at start: empty for the remembered or default
    // screen, else the name of the screen to open it on for this run.
    std::optional<QString> counterDisplayScreen;

    [[nodiscard]] ApiConfig apiConfig() const { return {apiBaseUrl, apiToken}; }

    struct ParseResult;
    // `arguments` includes the program name first, as QCoreApplication::arguments() does.
    [[nodiscard]] static ParseResult parse(const QStringList &arguments, const QProcessEnvironment &environment);

    // Where the optional config file is looked for when neither --config nor KELVO_CONFIG names one.
    [[nodiscard]] static QString defaultConfigFile();
};

struct AppSettings::ParseResult
{
    std::optional<AppSettings> settings; // absent when the program should exit
    QString output;                      // --help / error text for the console
    int exitCode = 0;
};
