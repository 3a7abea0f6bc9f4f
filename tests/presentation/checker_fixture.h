/*
 * Pairs the IBAN and BIN checker page controllers with the fake repository and a recording
 * notifier, so checker tests can script answers and read what was reported. CheckerData makes
 * complete records for those answers. Members are built in declaration order, so the repository,
 * the use cases and the notifier exist before the controllers that receive them, and are destroyed
 * after them.
 */
#pragma once

#include "domain/usecase/fetch_bin_use_case.h"
#include "domain/usecase/fetch_iban_use_case.h"
#include "presentation/controllers/bin_checker_page_controller.h"
#include "presentation/controllers/iban_checker_page_controller.h"
#include "support/fake_finance_api_repository.h"
#include "support/recording_notifier.h"

#include <memory>

// Both checker controllers on the fake repository, with the notifier they report to. The
// controllers are pointers so that a test can close a page while its request is in flight.
struct CheckerFixture
{
    FakeFinanceApiRepository repository;
    FetchIbanUseCase ibanUseCase{&repository};
    FetchBinUseCase binUseCase{&repository};
    RecordingNotifier notifier;
    // Resetting this pointer closes the page, so a test can drop it while a request is still
    // pending.
    std::unique_ptr<IbanCheckerPageController> iban =
        std::make_unique<IbanCheckerPageController>(IbanCheckerPageController::Dependencies{ibanUseCase, notifier});
    std::unique_ptr<BinCheckerPageController> bin =
        std::make_unique<BinCheckerPageController>(BinCheckerPageController::Dependencies{binUseCase, notifier});
};

namespace CheckerData {

// valid is a string, not a bool; passing "false" gives an otherwise complete record marked
// invalid.
inline IbanResponse fullIban(const QString &valid = QStringLiteral("true"))
{
    return IbanResponse({.iban = QStringLiteral("DE89370400440532013000"),
                         .bankName = QStringLiteral("Commerzbank"),
                         .accountNumber = QStringLiteral("0532013000"),
                         .bankCode = QStringLiteral("37040044"),
                         .country = QStringLiteral("DE"),
                         .checksum = QStringLiteral("89"),
                         .valid = valid,
                         .bban = QStringLiteral("370400440532013000")});
}

// Only the number, brand and optional issuer vary; type, category and country are fixed, and
// issuer stays empty unless given.
inline BinResponse binRecord(const QString &bin, const QString &brand, std::optional<QString> issuer = {})
{
    return BinResponse({.bin = bin,
                        .brand = brand,
                        .type = QStringLiteral("debit"),
                        .category = QStringLiteral("classic"),
                        .issuer = std::move(issuer),
                        .isoCode2 = QStringLiteral("DK"),
                        .isoCode3 = QStringLiteral("DNK"),
                        .country = QStringLiteral("Denmark")});
}

} // namespace CheckerData
