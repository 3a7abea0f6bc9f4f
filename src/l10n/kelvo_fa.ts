<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name></name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>درباره ما</translation>
    </message>
    <message id="aboutUsDescription">
        <source>KELVO is a specialized tool designed to help view and calculate currency rates and deals. This app is exclusively for internal use by KELVO and serves only as an informational tool.</source>
        <translation>کلوو ابزاری تخصصی برای مشاهده و محاسبه‌ی نرخ ارزها و معاملات ارزی است. این برنامه صرفاً برای استفاده‌ی داخلی کلوو طراحی شده است و تنها به‌عنوان ابزاری اطلاع‌رسانی به کار می‌رود.</translation>
    </message>
    <message id="aboutUsTitle">
        <source>About KELVO</source>
        <translation>درباره کلوو</translation>
    </message>
    <message id="addProfit">
        <source>Add Profit</source>
        <translation>افزودن سود</translation>
    </message>
    <message id="amount">
        <source>Amount</source>
        <translation>مبلغ</translation>
    </message>
    <message id="appPurposeText">
        <source>The main purpose of this app is as a calculation and display tool. It helps users understand exchange scenarios and potential rates but does not execute any real financial transactions.</source>
        <translation>هدف اصلی این برنامه، کاربرد آن به‌عنوان ابزار محاسبه و نمایش است. این برنامه به کاربران کمک می‌کند سناریوهای تبدیل ارز و نرخ‌های احتمالی را بهتر درک کنند، اما هیچ تراکنش مالی واقعی انجام نمی‌دهد.</translation>
    </message>
    <message id="appPurposeTitle">
        <source>App Purpose</source>
        <translation>هدف برنامه</translation>
    </message>
    <message id="appTitle">
        <source>KELVO</source>
        <extracomment>The product&apos;s name. Right-to-left languages write it in their own script.</extracomment>
        <translation>کلوو</translation>
    </message>
    <message id="bank">
        <source>Bank</source>
        <translation>بانک</translation>
    </message>
    <message id="bin">
        <source>Bank ID (BIN)</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>شماره شناسایی بانک
(Bin)</translation>
    </message>
    <message id="binHint">
        <source>Bank identification number (6 to 8 digits e.g. 123456)</source>
        <translation>شماره شناسایی بانک (6 تا 8 رقم، مثلاً 123456)</translation>
    </message>
    <message id="binPlain">
        <source>Bank Identification Number</source>
        <translation>شماره شناسایی بانک</translation>
    </message>
    <message id="buy">
        <source>Buy</source>
        <extracomment>Calculator mode.</extracomment>
        <translation>خرید</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message id="cash">
        <source>Cash</source>
        <extracomment>Heading of a currency&apos;s cash rates.</extracomment>
        <translation>نقدی</translation>
    </message>
    <message id="check">
        <source>Check</source>
        <translation>برسی</translation>
    </message>
    <message id="chooseCountry">
        <source>Choose a country</source>
        <translation>یک کشور انتخاب کنید</translation>
    </message>
    <message id="chooseTaxType">
        <source>Choose a tax type</source>
        <translation>نوع مالیات را انتخاب کنید</translation>
    </message>
    <message id="city">
        <source>City</source>
        <translation>شهر</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>تأیید</translation>
    </message>
    <message id="contactUs">
        <source>Contact Us</source>
        <translation>تماس با ما</translation>
    </message>
    <message id="contactUsDescription">
        <source>If you have any questions or need assistance, please contact us through one of the following channels:</source>
        <translation>اگر پرسشی دارید یا به کمک نیاز دارید، لطفاً از یکی از راه‌های زیر با ما در تماس باشید:</translation>
    </message>
    <message id="contactUsTitle">
        <source>Get in Touch</source>
        <translation>در ارتباط باشید</translation>
    </message>
    <message id="counterCurrency">
        <source>Counter Currency</source>
        <translation>ارز مقابل</translation>
    </message>
    <message id="country">
        <source>Country</source>
        <translation>کشور</translation>
    </message>
    <message id="countryHint">
        <source>Country (e.g. DE)</source>
        <translation>کشور (مثلاً DE)</translation>
    </message>
    <message id="currencyAed">
        <source>Dirham</source>
        <translation>درهم</translation>
    </message>
    <message id="currencyDollar">
        <source>Dollar</source>
        <translation>دلار</translation>
    </message>
    <message id="currencyEuro">
        <source>Euro</source>
        <translation>یورو</translation>
    </message>
    <message id="currencyKelvo">
        <source>Kelvo</source>
        <extracomment>The home currency unit&apos;s name. Right-to-left languages write it in their own script.</extracomment>
        <translation>کلوو</translation>
    </message>
    <message id="currencyManagement">
        <source>Currency Management</source>
        <translation>مدیریت ارزها</translation>
    </message>
    <message id="currencyTether">
        <source>Tether</source>
        <translation>تتر</translation>
    </message>
    <message id="currencyType">
        <source>Currency Type</source>
        <translation>نوع ارز</translation>
    </message>
    <message id="darkMode">
        <source>Dark Mode</source>
        <translation>حالت تیره</translation>
    </message>
    <message id="desiredRate">
        <source>Desired Rate</source>
        <translation>نرخ دلخواه</translation>
    </message>
    <message id="disclaimerText">
        <source>This app does not perform any real financial transactions. It is solely an informational tool used to display currency rates and calculate potential trading scenarios. No actual money or currency exchange occurs within this app.</source>
        <translation>این برنامه هیچ تراکنش مالی واقعی انجام نمی‌دهد. این برنامه صرفاً ابزاری اطلاع‌رسانی برای نمایش نرخ ارزها و محاسبه‌ی سناریوهای احتمالی معامله است. هیچ پول یا ارزی در این برنامه واقعاً مبادله نمی‌شود.</translation>
    </message>
    <message id="disclaimerTitle">
        <source>Important Disclaimer</source>
        <translation>سلب مسئولیت مهم</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>ایمیل</translation>
    </message>
    <message id="enterAtLeastOne">
        <source>Enter at least one field</source>
        <translation>دست‌کم یکی از فیلدها را پر کنید</translation>
    </message>
    <message id="enterBankName">
        <source>Enter bank name</source>
        <translation>نام بانک را وارد کنید</translation>
    </message>
    <message id="enterBin">
        <source>Enter bank identification number</source>
        <translation>شماره شناسایی بانک را وارد کنید</translation>
    </message>
    <message id="enterCityName">
        <source>Enter city name</source>
        <translation>نام شهر را وارد کنید</translation>
    </message>
    <message id="enterIban">
        <source>Enter bank account number</source>
        <translation>شماره حساب بانکی را وارد کنید</translation>
    </message>
    <message id="exchange">
        <source>Exchange</source>
        <extracomment>Calculator mode.</extracomment>
        <translation>تبدیل</translation>
    </message>
    <message id="high">
        <source>High</source>
        <extracomment>Buy rate of a currency tile and the chart&apos;s high.</extracomment>
        <translation>سقف</translation>
    </message>
    <message id="iban">
        <source>Bank Account (IBAN)</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>شماره حساب بانکی
(IBAN)</translation>
    </message>
    <message id="ibanHint">
        <source>Bank account number (e.g. DE16200700000532013000)</source>
        <translation>شماره حساب بانکی (مثلاً DE16200700000532013000)</translation>
    </message>
    <message id="ibanPlain">
        <source>Bank Account Number</source>
        <translation>شماره حساب بانکی</translation>
    </message>
    <message id="informationalPurposeText">
        <source>This app is solely a display and calculation tool. No real currency exchange or financial transaction occurs in the app.</source>
        <translation>این برنامه صرفاً ابزاری برای نمایش و محاسبه است. هیچ تبادل ارز یا تراکنش مالی واقعی در برنامه انجام نمی‌شود.</translation>
    </message>
    <message id="informationalPurposeTitle">
        <source>Informational Purpose</source>
        <translation>هدف اطلاع‌رسانی</translation>
    </message>
    <message id="invalidIban">
        <source>Invalid IBAN</source>
        <translation>شماره IBAN نامعتبر است</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message id="lightMode">
        <source>Light Mode</source>
        <translation>حالت روشن</translation>
    </message>
    <message id="low">
        <source>Low</source>
        <extracomment>Sell rate of a currency tile and the chart&apos;s low.</extracomment>
        <translation>کف</translation>
    </message>
    <message id="maxDate">
        <source>Maximum Date</source>
        <translation>حداکثر تاریخ</translation>
    </message>
    <message id="minDate">
        <source>Minimum Date</source>
        <translation>حداقل تاریخ</translation>
    </message>
    <message id="netRate">
        <source>Net Rate</source>
        <translation>نرخ خالص</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>داده‌ای وجود ندارد</translation>
    </message>
    <message id="noFinancialAdviceText">
        <source>The information provided in this app does not constitute financial advice. All calculations and displayed rates are for informational purposes only.</source>
        <translation>اطلاعات ارائه‌شده در این برنامه مشاوره‌ی مالی به شمار نمی‌رود. همه‌ی محاسبات و نرخ‌های نمایش‌داده‌شده صرفاً جنبه‌ی اطلاع‌رسانی دارند.</translation>
    </message>
    <message id="noFinancialAdviceTitle">
        <source>No Financial Advice</source>
        <translation>عدم ارائه‌ی مشاوره‌ی مالی</translation>
    </message>
    <message id="percent">
        <source>Percent</source>
        <translation>درصد</translation>
    </message>
    <message id="pleaseEnterCountry">
        <source>Please enter a country</source>
        <translation>لطفاً یک کشور وارد کنید</translation>
    </message>
    <message id="pleaseEnterField">
        <source>Please enter field text</source>
        <translation>لطفاً متن فیلد را وارد کنید</translation>
    </message>
    <message id="rateWithProfit">
        <source>Rate with Profit</source>
        <translation>نرخ با سود</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>دریافتی</translation>
    </message>
    <message id="refreshError">
        <source>Error updating data</source>
        <translation>خطا در به‌روزرسانی اطلاعات</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>ذخیره‌ی تغییرات</translation>
    </message>
    <message id="selectCountry">
        <source>Select Country</source>
        <translation>انتخاب کشور</translation>
    </message>
    <message id="selectTaxType">
        <source>Select Tax Type</source>
        <translation>انتخاب نوع مالیات</translation>
    </message>
    <message id="sell">
        <source>Sell</source>
        <extracomment>Calculator mode.</extracomment>
        <translation>فروش</translation>
    </message>
    <message id="showCurrenciesBy">
        <source>Show currencies by</source>
        <translation>نمایش ارزها بر اساس</translation>
    </message>
    <message id="swift">
        <source>SWIFT</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>ارتباطات مالی بین بانکی
(Swift)</translation>
    </message>
    <message id="swiftHint">
        <source>SWIFT (8 to 11 characters)</source>
        <translation>سویفت (8 تا 11 کاراکتر)</translation>
    </message>
    <message id="swiftPlain">
        <source>Interbank Financial Communication</source>
        <translation>ارتباطات مالی بین بانکی</translation>
    </message>
    <message id="swiftShort">
        <source>SWIFT</source>
        <extracomment>Label of the SWIFT code field; may differ from the tools page title.</extracomment>
        <translation>سویفت</translation>
    </message>
    <message id="termsAndConditions">
        <source>Terms and Conditions</source>
        <translation>شرایط و ضوابط</translation>
    </message>
    <message id="termsDescription">
        <source>By using this app, you acknowledge and agree that this is only an informational tool. The app is exclusively designed for KELVO use and does not perform any real financial transactions.</source>
        <translation>با استفاده از این برنامه، می‌پذیرید و تأیید می‌کنید که این برنامه تنها یک ابزار اطلاع‌رسانی است. این برنامه منحصراً برای استفاده‌ی کلوو طراحی شده است و هیچ تراکنش مالی واقعی انجام نمی‌دهد.</translation>
    </message>
    <message id="termsTitle">
        <source>Terms of Use</source>
        <translation>شرایط استفاده</translation>
    </message>
    <message id="transfer">
        <source>Transfer</source>
        <extracomment>Heading of a currency&apos;s remittance rates.</extracomment>
        <translation>حواله</translation>
    </message>
    <message id="validIban">
        <source>Valid IBAN</source>
        <translation>شماره IBAN معتبر است</translation>
    </message>
    <message id="vat">
        <source>VAT</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>مالیات بر ارزش افزوده
(Vat)</translation>
    </message>
    <message id="vatPlain">
        <source>Value Added Tax</source>
        <translation>مالیات بر ارزش افزوده</translation>
    </message>
    <message id="website">
        <source>Website</source>
        <translation>وب‌سایت</translation>
    </message>
</context>
</TS>
