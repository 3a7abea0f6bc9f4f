<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>Über uns</translation>
    </message>
    <message id="aboutUsDescription">
        <source>KELVO is a specialized tool designed to help view and calculate currency rates and deals. This app is exclusively for internal use by KELVO and serves only as an informational tool.</source>
        <translation>KELVO ist ein spezialisiertes Tool, das beim Anzeigen und Berechnen von Wechselkursen und Devisengeschäften hilft. Diese App ist ausschließlich für den internen Gebrauch bei KELVO bestimmt und dient nur als Informationstool.</translation>
    </message>
    <message id="aboutUsTitle">
        <source>About KELVO</source>
        <translation>Über KELVO</translation>
    </message>
    <message id="addProfit">
        <source>Add Profit</source>
        <translation>Gewinn hinzufügen</translation>
    </message>
    <message id="amount">
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message id="appPurposeText">
        <source>The main purpose of this app is as a calculation and display tool. It helps users understand exchange scenarios and potential rates but does not execute any real financial transactions.</source>
        <translation>Diese App dient in erster Linie als Berechnungs- und Anzeigetool. Sie hilft Nutzern, Umtauschszenarien und mögliche Kurse zu verstehen, führt jedoch keine echten Finanztransaktionen aus.</translation>
    </message>
    <message id="appPurposeTitle">
        <source>App Purpose</source>
        <translation>Zweck der App</translation>
    </message>
    <message id="appTitle">
        <source>KELVO</source>
        <extracomment>The product&apos;s name. Right-to-left languages write it in their own script.</extracomment>
        <translation>KELVO</translation>
    </message>
    <message id="bank">
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message id="bin">
        <source>Bank ID (BIN)</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>Bank-ID (BIN)</translation>
    </message>
    <message id="binHint">
        <source>Bank identification number (6 to 8 digits e.g. 123456)</source>
        <translation>Bankidentifikationsnummer (6 bis 8 Ziffern, z. B. 123456)</translation>
    </message>
    <message id="binPlain">
        <source>Bank Identification Number</source>
        <translation>Bankidentifikationsnummer</translation>
    </message>
    <message id="buy">
        <source>Buy</source>
        <extracomment>Calculator mode.</extracomment>
        <translation>Ankauf</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="cash">
        <source>Cash</source>
        <extracomment>Heading of a currency&apos;s cash rates.</extracomment>
        <translation>Bargeld</translation>
    </message>
    <message id="check">
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message id="chooseCountry">
        <source>Choose a country</source>
        <translation>Wählen Sie ein Land</translation>
    </message>
    <message id="chooseTaxType">
        <source>Choose a tax type</source>
        <translation>Wählen Sie eine Steuerart</translation>
    </message>
    <message id="city">
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="contactUs">
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message id="contactUsDescription">
        <source>If you have any questions or need assistance, please contact us through one of the following channels:</source>
        <translation>Wenn Sie Fragen haben oder Unterstützung benötigen, kontaktieren Sie uns bitte über einen der folgenden Kanäle:</translation>
    </message>
    <message id="contactUsTitle">
        <source>Get in Touch</source>
        <translation>Kontakt aufnehmen</translation>
    </message>
    <message id="counterCurrency">
        <source>Counter Currency</source>
        <translation>Gegenwährung</translation>
    </message>
    <message id="country">
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message id="countryHint">
        <source>Country (e.g. DE)</source>
        <translation>Land (z. B. DE)</translation>
    </message>
    <message id="currencyAed">
        <source>Dirham</source>
        <translation>Dirham</translation>
    </message>
    <message id="currencyDollar">
        <source>Dollar</source>
        <translation>Dollar</translation>
    </message>
    <message id="currencyEuro">
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message id="currencyKelvo">
        <source>Kelvo</source>
        <extracomment>The home currency unit&apos;s name. Right-to-left languages write it in their own script.</extracomment>
        <translation>Kelvo</translation>
    </message>
    <message id="currencyManagement">
        <source>Currency Management</source>
        <translation>Währungsverwaltung</translation>
    </message>
    <message id="currencyTether">
        <source>Tether</source>
        <translation>Tether</translation>
    </message>
    <message id="currencyType">
        <source>Currency Type</source>
        <translation>Währung</translation>
    </message>
    <message id="darkMode">
        <source>Dark Mode</source>
        <translation>Dunkler Modus</translation>
    </message>
    <message id="desiredRate">
        <source>Desired Rate</source>
        <translation>Wunschkurs</translation>
    </message>
    <message id="disclaimerText">
        <source>This app does not perform any real financial transactions. It is solely an informational tool used to display currency rates and calculate potential trading scenarios. No actual money or currency exchange occurs within this app.</source>
        <translation>Diese App führt keine echten Finanztransaktionen aus. Sie ist ausschließlich ein Informationstool zur Anzeige von Wechselkursen und zur Berechnung möglicher Handelsszenarien. In dieser App findet kein tatsächlicher Geld- oder Währungsumtausch statt.</translation>
    </message>
    <message id="disclaimerTitle">
        <source>Important Disclaimer</source>
        <translation>Wichtiger Haftungsausschluss</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="enterAtLeastOne">
        <source>Enter at least one field</source>
        <translation>Mindestens ein Feld ausfüllen</translation>
    </message>
    <message id="enterBankName">
        <source>Enter bank name</source>
        <translation>Banknamen eingeben</translation>
    </message>
    <message id="enterBin">
        <source>Enter bank identification number</source>
        <translation>Bankidentifikationsnummer eingeben</translation>
    </message>
    <message id="enterCityName">
        <source>Enter city name</source>
        <translation>Stadtnamen eingeben</translation>
    </message>
    <message id="enterIban">
        <source>Enter bank account number</source>
        <translation>Kontonummer eingeben</translation>
    </message>
    <message id="exchange">
        <source>Exchange</source>
        <extracomment>Calculator mode.</extracomment>
        <translation>Umtausch</translation>
    </message>
    <message id="high">
        <source>High</source>
        <extracomment>Buy rate of a currency tile and the chart&apos;s high.</extracomment>
        <translation>Hoch</translation>
    </message>
    <message id="iban">
        <source>Bank Account (IBAN)</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>Bankkonto (IBAN)</translation>
    </message>
    <message id="ibanHint">
        <source>Bank account number (e.g. DE16200700000532013000)</source>
        <translation>Kontonummer (z. B. DE16200700000532013000)</translation>
    </message>
    <message id="ibanPlain">
        <source>Bank Account Number</source>
        <translation>Kontonummer</translation>
    </message>
    <message id="informationalPurposeText">
        <source>This app is solely a display and calculation tool. No real currency exchange or financial transaction occurs in the app.</source>
        <translation>Diese App ist ausschließlich ein Anzeige- und Berechnungstool. Es erfolgen keine echten Währungstausche oder Transaktionen in der App.</translation>
    </message>
    <message id="informationalPurposeTitle">
        <source>Informational Purpose</source>
        <translation>Informationszweck</translation>
    </message>
    <message id="invalidIban">
        <source>Invalid IBAN</source>
        <translation>Ungültige IBAN</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="lightMode">
        <source>Light Mode</source>
        <translation>Heller Modus</translation>
    </message>
    <message id="low">
        <source>Low</source>
        <extracomment>Sell rate of a currency tile and the chart&apos;s low.</extracomment>
        <translation>Niedrig</translation>
    </message>
    <message id="maxDate">
        <source>Maximum Date</source>
        <translation>Spätestes Datum</translation>
    </message>
    <message id="minDate">
        <source>Minimum Date</source>
        <translation>Frühestes Datum</translation>
    </message>
    <message id="netRate">
        <source>Net Rate</source>
        <translation>Nettokurs</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>Keine Daten</translation>
    </message>
    <message id="noFinancialAdviceText">
        <source>The information provided in this app does not constitute financial advice. All calculations and displayed rates are for informational purposes only.</source>
        <translation>Die in dieser App bereitgestellten Informationen stellen keine Finanzberatung dar. Alle Berechnungen und angezeigten Kurse dienen ausschließlich Informationszwecken.</translation>
    </message>
    <message id="noFinancialAdviceTitle">
        <source>No Financial Advice</source>
        <translation>Keine Finanzberatung</translation>
    </message>
    <message id="percent">
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message id="pleaseEnterCountry">
        <source>Please enter a country</source>
        <translation>Bitte geben Sie ein Land ein</translation>
    </message>
    <message id="pleaseEnterField">
        <source>Please enter field text</source>
        <translation>Bitte geben Sie einen Feldtext ein</translation>
    </message>
    <message id="rateWithProfit">
        <source>Rate with Profit</source>
        <translation>Kurs mit Gewinn</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Erhalten</translation>
    </message>
    <message id="refreshError">
        <source>Error updating data</source>
        <translation>Fehler beim Aktualisieren der Daten</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message id="selectCountry">
        <source>Select Country</source>
        <translation>Land auswählen</translation>
    </message>
    <message id="selectTaxType">
        <source>Select Tax Type</source>
        <translation>Steuerart auswählen</translation>
    </message>
    <message id="sell">
        <source>Sell</source>
        <extracomment>Calculator mode.</extracomment>
        <translation>Verkauf</translation>
    </message>
    <message id="showCurrenciesBy">
        <source>Show currencies by</source>
        <translation>Währungen anzeigen in</translation>
    </message>
    <message id="swift">
        <source>SWIFT</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>SWIFT</translation>
    </message>
    <message id="swiftHint">
        <source>SWIFT (8 to 11 characters)</source>
        <translation>SWIFT (8 bis 11 Zeichen)</translation>
    </message>
    <message id="swiftPlain">
        <source>Interbank Financial Communication</source>
        <translation>Interbanken-Finanzkommunikation</translation>
    </message>
    <message id="swiftShort">
        <source>SWIFT</source>
        <extracomment>Label of the SWIFT code field; may differ from the tools page title.</extracomment>
        <translation>SWIFT</translation>
    </message>
    <message id="termsAndConditions">
        <source>Terms and Conditions</source>
        <translation>Allgemeine Geschäftsbedingungen</translation>
    </message>
    <message id="termsDescription">
        <source>By using this app, you acknowledge and agree that this is only an informational tool. The app is exclusively designed for KELVO use and does not perform any real financial transactions.</source>
        <translation>Mit der Nutzung dieser App erkennen Sie an und stimmen zu, dass es sich lediglich um ein Informationstool handelt. Die App wurde ausschließlich für die Verwendung durch KELVO entwickelt und führt keine echten Finanztransaktionen aus.</translation>
    </message>
    <message id="termsTitle">
        <source>Terms of Use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message id="transfer">
        <source>Transfer</source>
        <extracomment>Heading of a currency&apos;s remittance rates.</extracomment>
        <translation>Überweisung</translation>
    </message>
    <message id="validIban">
        <source>Valid IBAN</source>
        <translation>Gültige IBAN</translation>
    </message>
    <message id="vat">
        <source>VAT</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>MwSt</translation>
    </message>
    <message id="vatPlain">
        <source>Value Added Tax</source>
        <translation>Mehrwertsteuer</translation>
    </message>
    <message id="website">
        <source>Website</source>
        <translation>Website</translation>
    </message>
</context>
</TS>
