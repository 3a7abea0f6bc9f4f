<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>About Us</translation>
    </message>
    <message id="aboutUsDescription">
        <source>KELVO is a specialized tool designed to help view and calculate currency rates and deals. This app is exclusively for internal use by KELVO and serves only as an informational tool.</source>
        <translation>KELVO is a specialized tool designed to help view and calculate currency rates and deals. This app is exclusively for internal use by KELVO and serves only as an informational tool.</translation>
    </message>
    <message id="aboutUsTitle">
        <source>About KELVO</source>
        <translation>About KELVO</translation>
    </message>
    <message id="addProfit">
        <source>Add Profit</source>
        <translation>Add Profit</translation>
    </message>
    <message id="amount">
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message id="appPurposeText">
        <source>The main purpose of this app is as a calculation and display tool. It helps users understand exchange scenarios and potential rates but does not execute any real financial transactions.</source>
        <translation>The main purpose of this app is as a calculation and display tool. It helps users understand exchange scenarios and potential rates but does not execute any real financial transactions.</translation>
    </message>
    <message id="appPurposeTitle">
        <source>App Purpose</source>
        <translation>App Purpose</translation>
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
        <translation>Bank ID (BIN)</translation>
    </message>
    <message id="binHint">
        <source>Bank identification number (6 to 8 digits e.g. 123456)</source>
        <translation>Bank identification number (6 to 8 digits e.g. 123456)</translation>
    </message>
    <message id="binPlain">
        <source>Bank Identification Number</source>
        <translation>Bank Identification Number</translation>
    </message>
    <message id="buy">
        <source>Buy</source>
        <extracomment>Calculator mode.</extracomment>
        <translation>Buy</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="cash">
        <source>Cash</source>
        <extracomment>Heading of a currency&apos;s cash rates.</extracomment>
        <translation>Cash</translation>
    </message>
    <message id="check">
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message id="chooseCountry">
        <source>Choose a country</source>
        <translation>Choose a country</translation>
    </message>
    <message id="chooseTaxType">
        <source>Choose a tax type</source>
        <translation>Choose a tax type</translation>
    </message>
    <message id="city">
        <source>City</source>
        <translation>City</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="contactUs">
        <source>Contact Us</source>
        <translation>Contact Us</translation>
    </message>
    <message id="contactUsDescription">
        <source>If you have any questions or need assistance, please contact us through one of the following channels:</source>
        <translation>If you have any questions or need assistance, please contact us through one of the following channels:</translation>
    </message>
    <message id="contactUsTitle">
        <source>Get in Touch</source>
        <translation>Get in Touch</translation>
    </message>
    <message id="counterCurrency">
        <source>Counter Currency</source>
        <translation>Counter Currency</translation>
    </message>
    <message id="country">
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message id="countryHint">
        <source>Country (e.g. DE)</source>
        <translation>Country (e.g. DE)</translation>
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
        <translation>Currency Management</translation>
    </message>
    <message id="currencyTether">
        <source>Tether</source>
        <translation>Tether</translation>
    </message>
    <message id="currencyType">
        <source>Currency Type</source>
        <translation>Currency Type</translation>
    </message>
    <message id="darkMode">
        <source>Dark Mode</source>
        <translation>Dark Mode</translation>
    </message>
    <message id="desiredRate">
        <source>Desired Rate</source>
        <translation>Desired Rate</translation>
    </message>
    <message id="disclaimerText">
        <source>This app does not perform any real financial transactions. It is solely an informational tool used to display currency rates and calculate potential trading scenarios. No actual money or currency exchange occurs within this app.</source>
        <translation>This app does not perform any real financial transactions. It is solely an informational tool used to display currency rates and calculate potential trading scenarios. No actual money or currency exchange occurs within this app.</translation>
    </message>
    <message id="disclaimerTitle">
        <source>Important Disclaimer</source>
        <translation>Important Disclaimer</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="enterAtLeastOne">
        <source>Enter at least one field</source>
        <translation>Enter at least one field</translation>
    </message>
    <message id="enterBankName">
        <source>Enter bank name</source>
        <translation>Enter bank name</translation>
    </message>
    <message id="enterBin">
        <source>Enter bank identification number</source>
        <translation>Enter bank identification number</translation>
    </message>
    <message id="enterCityName">
        <source>Enter city name</source>
        <translation>Enter city name</translation>
    </message>
    <message id="enterIban">
        <source>Enter bank account number</source>
        <translation>Enter bank account number</translation>
    </message>
    <message id="exchange">
        <source>Exchange</source>
        <extracomment>Calculator mode.</extracomment>
        <translation>Exchange</translation>
    </message>
    <message id="high">
        <source>High</source>
        <extracomment>Buy rate of a currency tile and the chart&apos;s high.</extracomment>
        <translation>High</translation>
    </message>
    <message id="iban">
        <source>Bank Account (IBAN)</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>Bank Account (IBAN)</translation>
    </message>
    <message id="ibanHint">
        <source>Bank account number (e.g. DE16200700000532013000)</source>
        <translation>Bank account number (e.g. DE16200700000532013000)</translation>
    </message>
    <message id="ibanPlain">
        <source>Bank Account Number</source>
        <translation>Bank Account Number</translation>
    </message>
    <message id="informationalPurposeText">
        <source>This app is solely a display and calculation tool. No real currency exchange or financial transaction occurs in the app.</source>
        <translation>This app is solely a display and calculation tool. No real currency exchange or financial transaction occurs in the app.</translation>
    </message>
    <message id="informationalPurposeTitle">
        <source>Informational Purpose</source>
        <translation>Informational Purpose</translation>
    </message>
    <message id="invalidIban">
        <source>Invalid IBAN</source>
        <translation>Invalid IBAN</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="lightMode">
        <source>Light Mode</source>
        <translation>Light Mode</translation>
    </message>
    <message id="low">
        <source>Low</source>
        <extracomment>Sell rate of a currency tile and the chart&apos;s low.</extracomment>
        <translation>Low</translation>
    </message>
    <message id="maxDate">
        <source>Maximum Date</source>
        <translation>Maximum Date</translation>
    </message>
    <message id="minDate">
        <source>Minimum Date</source>
        <translation>Minimum Date</translation>
    </message>
    <message id="netRate">
        <source>Net Rate</source>
        <translation>Net Rate</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>No Data</translation>
    </message>
    <message id="noFinancialAdviceText">
        <source>The information provided in this app does not constitute financial advice. All calculations and displayed rates are for informational purposes only.</source>
        <translation>The information provided in this app does not constitute financial advice. All calculations and displayed rates are for informational purposes only.</translation>
    </message>
    <message id="noFinancialAdviceTitle">
        <source>No Financial Advice</source>
        <translation>No Financial Advice</translation>
    </message>
    <message id="percent">
        <source>Percent</source>
        <translation>Percent</translation>
    </message>
    <message id="pleaseEnterCountry">
        <source>Please enter a country</source>
        <translation>Please enter a country</translation>
    </message>
    <message id="pleaseEnterField">
        <source>Please enter field text</source>
        <translation>Please enter field text</translation>
    </message>
    <message id="rateWithProfit">
        <source>Rate with Profit</source>
        <translation>Rate with Profit</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Received</translation>
    </message>
    <message id="refreshError">
        <source>Error updating data</source>
        <translation>Error updating data</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>Save Changes</translation>
    </message>
    <message id="selectCountry">
        <source>Select Country</source>
        <translation>Select Country</translation>
    </message>
    <message id="selectTaxType">
        <source>Select Tax Type</source>
        <translation>Select Tax Type</translation>
    </message>
    <message id="sell">
        <source>Sell</source>
        <extracomment>Calculator mode.</extracomment>
        <translation>Sell</translation>
    </message>
    <message id="showCurrenciesBy">
        <source>Show currencies by</source>
        <translation>Show currencies by</translation>
    </message>
    <message id="swift">
        <source>SWIFT</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>SWIFT</translation>
    </message>
    <message id="swiftHint">
        <source>SWIFT (8 to 11 characters)</source>
        <translation>SWIFT (8 to 11 characters)</translation>
    </message>
    <message id="swiftPlain">
        <source>Interbank Financial Communication</source>
        <translation>Interbank Financial Communication</translation>
    </message>
    <message id="swiftShort">
        <source>SWIFT</source>
        <extracomment>Label of the SWIFT code field; may differ from the tools page title.</extracomment>
        <translation>SWIFT</translation>
    </message>
    <message id="termsAndConditions">
        <source>Terms and Conditions</source>
        <translation>Terms and Conditions</translation>
    </message>
    <message id="termsDescription">
        <source>By using this app, you acknowledge and agree that this is only an informational tool. The app is exclusively designed for KELVO use and does not perform any real financial transactions.</source>
        <translation>By using this app, you acknowledge and agree that this is only an informational tool. The app is exclusively designed for KELVO use and does not perform any real financial transactions.</translation>
    </message>
    <message id="termsTitle">
        <source>Terms of Use</source>
        <translation>Terms of Use</translation>
    </message>
    <message id="transfer">
        <source>Transfer</source>
        <extracomment>Heading of a currency&apos;s remittance rates.</extracomment>
        <translation>Transfer</translation>
    </message>
    <message id="validIban">
        <source>Valid IBAN</source>
        <translation>Valid IBAN</translation>
    </message>
    <message id="vat">
        <source>VAT</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>VAT</translation>
    </message>
    <message id="vatPlain">
        <source>Value Added Tax</source>
        <translation>Value Added Tax</translation>
    </message>
    <message id="website">
        <source>Website</source>
        <translation>Website</translation>
    </message>
</context>
</TS>
