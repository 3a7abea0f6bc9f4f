<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ps" sourcelanguage="en">
<context>
    <name></name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>زموږ په اړه</translation>
    </message>
    <message id="aboutUsDescription">
        <source>KELVO is a specialized tool designed to help view and calculate currency rates and deals. This app is exclusively for internal use by KELVO and serves only as an informational tool.</source>
        <translation>کېلوو یوه ځانګړې وسیله ده چې د اسعارو د نرخونو او معاملو د لیدلو او محاسبې لپاره جوړه شوې ده. دا اپلیکیشن یوازې د کېلوو د داخلي کارونې لپاره دی او یوازې د یوې معلوماتي وسیلې په توګه کار کوي.</translation>
    </message>
    <message id="aboutUsTitle">
        <source>About KELVO</source>
        <translation>د کېلوو په اړه</translation>
    </message>
    <message id="addProfit">
        <source>Add Profit</source>
        <translation>ګټه ورزیاته کړئ</translation>
    </message>
    <message id="amount">
        <source>Amount</source>
        <translation>مقدار</translation>
    </message>
    <message id="appPurposeText">
        <source>The main purpose of this app is as a calculation and display tool. It helps users understand exchange scenarios and potential rates but does not execute any real financial transactions.</source>
        <translation>د دې اپلیکیشن اصلي موخه دا ده چې د محاسبې او ښودلو وسیله وي. دا له کاروونکو سره د اسعارو د تبادلې د احتمالي حالتونو او نرخونو په پوهېدو کې مرسته کوي، خو هېڅ ریښتینې مالي معامله نه ترسره کوي.</translation>
    </message>
    <message id="appPurposeTitle">
        <source>App Purpose</source>
        <translation>د اپلیکیشن موخه</translation>
    </message>
    <message id="appTitle">
        <source>KELVO</source>
        <extracomment>The product&apos;s name. Right-to-left languages write it in their own script.</extracomment>
        <translation>کېلوو</translation>
    </message>
    <message id="bank">
        <source>Bank</source>
        <translation>بانک</translation>
    </message>
    <message id="bin">
        <source>Bank ID (BIN)</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>د بانک پېژند (BIN)</translation>
    </message>
    <message id="binHint">
        <source>Bank identification number (6 to 8 digits e.g. 123456)</source>
        <translation>د بانک د پېژندنې شمېره (له 6 تر 8 عددونو، لکه 123456)</translation>
    </message>
    <message id="binPlain">
        <source>Bank Identification Number</source>
        <translation>د بانک د پېژندنې شمېره</translation>
    </message>
    <message id="buy">
        <source>Buy</source>
        <extracomment>Calculator mode.</extracomment>
        <translation>پېرود</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>لغوه</translation>
    </message>
    <message id="cash">
        <source>Cash</source>
        <extracomment>Heading of a currency&apos;s cash rates.</extracomment>
        <translation>نغدې</translation>
    </message>
    <message id="check">
        <source>Check</source>
        <translation>وڅېړئ</translation>
    </message>
    <message id="chooseCountry">
        <source>Choose a country</source>
        <translation>یو هېواد وټاکئ</translation>
    </message>
    <message id="chooseTaxType">
        <source>Choose a tax type</source>
        <translation>د مالیې ډول وټاکئ</translation>
    </message>
    <message id="city">
        <source>City</source>
        <translation>ښار</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>تایید</translation>
    </message>
    <message id="contactUs">
        <source>Contact Us</source>
        <translation>له موږ سره اړیکه</translation>
    </message>
    <message id="contactUsDescription">
        <source>If you have any questions or need assistance, please contact us through one of the following channels:</source>
        <translation>که کومه پوښتنه لرئ یا مرستې ته اړتیا لرئ، مهرباني وکړئ له لاندې لارو څخه د یوې له لارې له موږ سره اړیکه ونیسئ:</translation>
    </message>
    <message id="contactUsTitle">
        <source>Get in Touch</source>
        <translation>له موږ سره اړیکه ونیسئ</translation>
    </message>
    <message id="counterCurrency">
        <source>Counter Currency</source>
        <translation>مقابل اسعار</translation>
    </message>
    <message id="country">
        <source>Country</source>
        <translation>هېواد</translation>
    </message>
    <message id="countryHint">
        <source>Country (e.g. DE)</source>
        <translation>هېواد (لکه DE)</translation>
    </message>
    <message id="currencyAed">
        <source>Dirham</source>
        <translation>درهم</translation>
    </message>
    <message id="currencyDollar">
        <source>Dollar</source>
        <translation>ډالر</translation>
    </message>
    <message id="currencyEuro">
        <source>Euro</source>
        <translation>یورو</translation>
    </message>
    <message id="currencyKelvo">
        <source>Kelvo</source>
        <extracomment>The home currency unit&apos;s name. Right-to-left languages write it in their own script.</extracomment>
        <translation>کېلوو</translation>
    </message>
    <message id="currencyManagement">
        <source>Currency Management</source>
        <translation>د اسعارو مدیریت</translation>
    </message>
    <message id="currencyTether">
        <source>Tether</source>
        <translation>تیتر</translation>
    </message>
    <message id="currencyType">
        <source>Currency Type</source>
        <translation>د اسعارو ډول</translation>
    </message>
    <message id="darkMode">
        <source>Dark Mode</source>
        <translation>تیاره بڼه</translation>
    </message>
    <message id="desiredRate">
        <source>Desired Rate</source>
        <translation>غوښتل شوی نرخ</translation>
    </message>
    <message id="disclaimerText">
        <source>This app does not perform any real financial transactions. It is solely an informational tool used to display currency rates and calculate potential trading scenarios. No actual money or currency exchange occurs within this app.</source>
        <translation>دا اپلیکیشن هېڅ ریښتینې مالي معامله نه ترسره کوي. دا یوازې یوه معلوماتي وسیله ده چې د اسعارو د نرخونو د ښودلو او د احتمالي سوداګریزو حالتونو د محاسبې لپاره کارول کېږي. په دې اپلیکیشن کې نه ریښتینې پیسې لېږدول کېږي او نه اسعار تبادله کېږي.</translation>
    </message>
    <message id="disclaimerTitle">
        <source>Important Disclaimer</source>
        <translation>د مسؤولیت په اړه مهمه خبرتیا</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>برېښنالیک</translation>
    </message>
    <message id="enterAtLeastOne">
        <source>Enter at least one field</source>
        <translation>لږ تر لږه یو ډګر ډک کړئ</translation>
    </message>
    <message id="enterBankName">
        <source>Enter bank name</source>
        <translation>د بانک نوم ولیکئ</translation>
    </message>
    <message id="enterBin">
        <source>Enter bank identification number</source>
        <translation>د بانک د پېژندنې شمېره ولیکئ</translation>
    </message>
    <message id="enterCityName">
        <source>Enter city name</source>
        <translation>د ښار نوم ولیکئ</translation>
    </message>
    <message id="enterIban">
        <source>Enter bank account number</source>
        <translation>د بانکي حساب شمېره ولیکئ</translation>
    </message>
    <message id="exchange">
        <source>Exchange</source>
        <extracomment>Calculator mode.</extracomment>
        <translation>تبادله</translation>
    </message>
    <message id="high">
        <source>High</source>
        <extracomment>Buy rate of a currency tile and the chart&apos;s high.</extracomment>
        <translation>لوړ</translation>
    </message>
    <message id="iban">
        <source>Bank Account (IBAN)</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>بانکي حساب (IBAN)</translation>
    </message>
    <message id="ibanHint">
        <source>Bank account number (e.g. DE16200700000532013000)</source>
        <translation>د بانکي حساب شمېره (لکه DE16200700000532013000)</translation>
    </message>
    <message id="ibanPlain">
        <source>Bank Account Number</source>
        <translation>د بانکي حساب شمېره</translation>
    </message>
    <message id="informationalPurposeText">
        <source>This app is solely a display and calculation tool. No real currency exchange or financial transaction occurs in the app.</source>
        <translation>دا اپلیکیشن یوازې د ښودلو او محاسبې وسیله ده. په اپلیکیشن کې هېڅ ریښتیني اسعار نه تبادله کېږي او هېڅ مالي معامله نه ترسره کېږي.</translation>
    </message>
    <message id="informationalPurposeTitle">
        <source>Informational Purpose</source>
        <translation>معلوماتي موخه</translation>
    </message>
    <message id="invalidIban">
        <source>Invalid IBAN</source>
        <translation>ناسم IBAN</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>ژبه</translation>
    </message>
    <message id="lightMode">
        <source>Light Mode</source>
        <translation>روښانه بڼه</translation>
    </message>
    <message id="low">
        <source>Low</source>
        <extracomment>Sell rate of a currency tile and the chart&apos;s low.</extracomment>
        <translation>ټیټ</translation>
    </message>
    <message id="maxDate">
        <source>Maximum Date</source>
        <translation>وروستۍ نېټه</translation>
    </message>
    <message id="minDate">
        <source>Minimum Date</source>
        <translation>لومړنۍ نېټه</translation>
    </message>
    <message id="netRate">
        <source>Net Rate</source>
        <translation>خالص نرخ</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>معلومات نشته</translation>
    </message>
    <message id="noFinancialAdviceText">
        <source>The information provided in this app does not constitute financial advice. All calculations and displayed rates are for informational purposes only.</source>
        <translation>په دې اپلیکیشن کې وړاندې شوي معلومات مالي مشوره نه ده. ټولې محاسبې او ښودل شوي نرخونه یوازې د معلوماتو لپاره دي.</translation>
    </message>
    <message id="noFinancialAdviceTitle">
        <source>No Financial Advice</source>
        <translation>مالي مشوره نه ده</translation>
    </message>
    <message id="percent">
        <source>Percent</source>
        <translation>سلنه</translation>
    </message>
    <message id="pleaseEnterCountry">
        <source>Please enter a country</source>
        <translation>مهرباني وکړئ یو هېواد ولیکئ</translation>
    </message>
    <message id="pleaseEnterField">
        <source>Please enter field text</source>
        <translation>مهرباني وکړئ د ډګر متن ولیکئ</translation>
    </message>
    <message id="rateWithProfit">
        <source>Rate with Profit</source>
        <translation>له ګټې سره نرخ</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>ترلاسه شوې اندازه</translation>
    </message>
    <message id="refreshError">
        <source>Error updating data</source>
        <translation>د معلوماتو په تازه کولو کې تېروتنه</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>بدلونونه خوندي کړئ</translation>
    </message>
    <message id="selectCountry">
        <source>Select Country</source>
        <translation>هېواد غوره کړئ</translation>
    </message>
    <message id="selectTaxType">
        <source>Select Tax Type</source>
        <translation>د مالیې ډول غوره کړئ</translation>
    </message>
    <message id="sell">
        <source>Sell</source>
        <extracomment>Calculator mode.</extracomment>
        <translation>پلور</translation>
    </message>
    <message id="showCurrenciesBy">
        <source>Show currencies by</source>
        <translation>اسعار پر دې بنسټ وښیئ</translation>
    </message>
    <message id="swift">
        <source>SWIFT</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>سویفټ</translation>
    </message>
    <message id="swiftHint">
        <source>SWIFT (8 to 11 characters)</source>
        <translation>سویفټ (له 8 تر 11 توریو)</translation>
    </message>
    <message id="swiftPlain">
        <source>Interbank Financial Communication</source>
        <translation>د بانکونو ترمنځ مالي اړیکې</translation>
    </message>
    <message id="swiftShort">
        <source>SWIFT</source>
        <extracomment>Label of the SWIFT code field; may differ from the tools page title.</extracomment>
        <translation>سویفټ</translation>
    </message>
    <message id="termsAndConditions">
        <source>Terms and Conditions</source>
        <translation>شرایط او مقررات</translation>
    </message>
    <message id="termsDescription">
        <source>By using this app, you acknowledge and agree that this is only an informational tool. The app is exclusively designed for KELVO use and does not perform any real financial transactions.</source>
        <translation>د دې اپلیکیشن په کارولو سره تاسو منئ او تاییدوئ چې دا یوازې یوه معلوماتي وسیله ده. دا اپلیکیشن یوازې د کېلوو د کارونې لپاره جوړ شوی او هېڅ ریښتینې مالي معامله نه ترسره کوي.</translation>
    </message>
    <message id="termsTitle">
        <source>Terms of Use</source>
        <translation>د کارونې شرایط</translation>
    </message>
    <message id="transfer">
        <source>Transfer</source>
        <extracomment>Heading of a currency&apos;s remittance rates.</extracomment>
        <translation>حواله</translation>
    </message>
    <message id="validIban">
        <source>Valid IBAN</source>
        <translation>سم IBAN</translation>
    </message>
    <message id="vat">
        <source>VAT</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>پر زیات شوي ارزښت مالیه (VAT)</translation>
    </message>
    <message id="vatPlain">
        <source>Value Added Tax</source>
        <translation>پر زیات شوي ارزښت مالیه</translation>
    </message>
    <message id="website">
        <source>Website</source>
        <translation>وېبپاڼه</translation>
    </message>
</context>
</TS>
