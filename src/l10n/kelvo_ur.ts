<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur" sourcelanguage="en">
<context>
    <name></name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>ہمارے بارے میں</translation>
    </message>
    <message id="aboutUsDescription">
        <source>KELVO is a specialized tool designed to help view and calculate currency rates and deals. This app is exclusively for internal use by KELVO and serves only as an informational tool.</source>
        <translation>کیلوو ایک خصوصی ٹول ہے جو کرنسی کے نرخ اور سودے دیکھنے اور ان کا حساب لگانے میں مدد کے لیے تیار کیا گیا ہے۔ یہ ایپ صرف کیلوو کے اندرونی استعمال کے لیے ہے اور محض ایک معلوماتی ٹول کے طور پر کام کرتی ہے۔</translation>
    </message>
    <message id="aboutUsTitle">
        <source>About KELVO</source>
        <translation>کیلوو کے بارے میں</translation>
    </message>
    <message id="addProfit">
        <source>Add Profit</source>
        <translation>منافع شامل کریں</translation>
    </message>
    <message id="amount">
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message id="appPurposeText">
        <source>The main purpose of this app is as a calculation and display tool. It helps users understand exchange scenarios and potential rates but does not execute any real financial transactions.</source>
        <translation>اس ایپ کا بنیادی مقصد حساب اور نمائش کا ٹول ہونا ہے۔ یہ صارفین کو کرنسی کے تبادلے کی ممکنہ صورتیں اور متوقع نرخ سمجھنے میں مدد دیتی ہے، لیکن کوئی حقیقی مالی لین دین انجام نہیں دیتی۔</translation>
    </message>
    <message id="appPurposeTitle">
        <source>App Purpose</source>
        <translation>ایپ کا مقصد</translation>
    </message>
    <message id="appTitle">
        <source>KELVO</source>
        <extracomment>The product&apos;s name. Right-to-left languages write it in their own script.</extracomment>
        <translation>کیلوو</translation>
    </message>
    <message id="bank">
        <source>Bank</source>
        <translation>بینک</translation>
    </message>
    <message id="bin">
        <source>Bank ID (BIN)</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>بینک شناختی نمبر (BIN)</translation>
    </message>
    <message id="binHint">
        <source>Bank identification number (6 to 8 digits e.g. 123456)</source>
        <translation>بینک شناختی نمبر (6 سے 8 ہندسے، مثلاً 123456)</translation>
    </message>
    <message id="binPlain">
        <source>Bank Identification Number</source>
        <translation>بینک شناختی نمبر</translation>
    </message>
    <message id="buy">
        <source>Buy</source>
        <extracomment>Calculator mode.</extracomment>
        <translation>خرید</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message id="cash">
        <source>Cash</source>
        <extracomment>Heading of a currency&apos;s cash rates.</extracomment>
        <translation>نقد</translation>
    </message>
    <message id="check">
        <source>Check</source>
        <translation>جانچیں</translation>
    </message>
    <message id="chooseCountry">
        <source>Choose a country</source>
        <translation>کوئی ملک منتخب کریں</translation>
    </message>
    <message id="chooseTaxType">
        <source>Choose a tax type</source>
        <translation>ٹیکس کی قسم منتخب کریں</translation>
    </message>
    <message id="city">
        <source>City</source>
        <translation>شہر</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>تصدیق کریں</translation>
    </message>
    <message id="contactUs">
        <source>Contact Us</source>
        <translation>ہم سے رابطہ کریں</translation>
    </message>
    <message id="contactUsDescription">
        <source>If you have any questions or need assistance, please contact us through one of the following channels:</source>
        <translation>اگر آپ کا کوئی سوال ہو یا آپ کو مدد درکار ہو تو براہِ کرم درج ذیل ذرائع میں سے کسی ایک کے ذریعے ہم سے رابطہ کریں:</translation>
    </message>
    <message id="contactUsTitle">
        <source>Get in Touch</source>
        <translation>رابطے میں رہیں</translation>
    </message>
    <message id="counterCurrency">
        <source>Counter Currency</source>
        <translation>مقابل کرنسی</translation>
    </message>
    <message id="country">
        <source>Country</source>
        <translation>ملک</translation>
    </message>
    <message id="countryHint">
        <source>Country (e.g. DE)</source>
        <translation>ملک (مثلاً DE)</translation>
    </message>
    <message id="currencyAed">
        <source>Dirham</source>
        <translation>درہم</translation>
    </message>
    <message id="currencyDollar">
        <source>Dollar</source>
        <translation>ڈالر</translation>
    </message>
    <message id="currencyEuro">
        <source>Euro</source>
        <translation>یورو</translation>
    </message>
    <message id="currencyKelvo">
        <source>Kelvo</source>
        <extracomment>The home currency unit&apos;s name. Right-to-left languages write it in their own script.</extracomment>
        <translation>کیلوو</translation>
    </message>
    <message id="currencyManagement">
        <source>Currency Management</source>
        <translation>کرنسیوں کا انتظام</translation>
    </message>
    <message id="currencyTether">
        <source>Tether</source>
        <translation>ٹیتھر</translation>
    </message>
    <message id="currencyType">
        <source>Currency Type</source>
        <translation>کرنسی کی قسم</translation>
    </message>
    <message id="darkMode">
        <source>Dark Mode</source>
        <translation>تاریک موڈ</translation>
    </message>
    <message id="desiredRate">
        <source>Desired Rate</source>
        <translation>مطلوبہ نرخ</translation>
    </message>
    <message id="disclaimerText">
        <source>This app does not perform any real financial transactions. It is solely an informational tool used to display currency rates and calculate potential trading scenarios. No actual money or currency exchange occurs within this app.</source>
        <translation>یہ ایپ کوئی حقیقی مالی لین دین انجام نہیں دیتی۔ یہ صرف ایک معلوماتی ٹول ہے جو کرنسی کے نرخ دکھانے اور ممکنہ تجارتی صورتوں کا حساب لگانے کے لیے استعمال ہوتا ہے۔ اس ایپ میں نہ کوئی حقیقی رقم منتقل ہوتی ہے اور نہ ہی کرنسی کا تبادلہ ہوتا ہے۔</translation>
    </message>
    <message id="disclaimerTitle">
        <source>Important Disclaimer</source>
        <translation>اہم دستبرداری</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>ای میل</translation>
    </message>
    <message id="enterAtLeastOne">
        <source>Enter at least one field</source>
        <translation>کم از کم ایک خانہ پُر کریں</translation>
    </message>
    <message id="enterBankName">
        <source>Enter bank name</source>
        <translation>بینک کا نام درج کریں</translation>
    </message>
    <message id="enterBin">
        <source>Enter bank identification number</source>
        <translation>بینک شناختی نمبر درج کریں</translation>
    </message>
    <message id="enterCityName">
        <source>Enter city name</source>
        <translation>شہر کا نام درج کریں</translation>
    </message>
    <message id="enterIban">
        <source>Enter bank account number</source>
        <translation>بینک اکاؤنٹ نمبر درج کریں</translation>
    </message>
    <message id="exchange">
        <source>Exchange</source>
        <extracomment>Calculator mode.</extracomment>
        <translation>تبادلہ</translation>
    </message>
    <message id="high">
        <source>High</source>
        <extracomment>Buy rate of a currency tile and the chart&apos;s high.</extracomment>
        <translation>بلند ترین</translation>
    </message>
    <message id="iban">
        <source>Bank Account (IBAN)</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>بینک اکاؤنٹ (IBAN)</translation>
    </message>
    <message id="ibanHint">
        <source>Bank account number (e.g. DE16200700000532013000)</source>
        <translation>بینک اکاؤنٹ نمبر (مثلاً DE16200700000532013000)</translation>
    </message>
    <message id="ibanPlain">
        <source>Bank Account Number</source>
        <translation>بینک اکاؤنٹ نمبر</translation>
    </message>
    <message id="informationalPurposeText">
        <source>This app is solely a display and calculation tool. No real currency exchange or financial transaction occurs in the app.</source>
        <translation>یہ ایپ محض نمائش اور حساب کا ٹول ہے۔ ایپ میں کوئی حقیقی کرنسی کا تبادلہ یا مالی لین دین نہیں ہوتا۔</translation>
    </message>
    <message id="informationalPurposeTitle">
        <source>Informational Purpose</source>
        <translation>معلوماتی مقصد</translation>
    </message>
    <message id="invalidIban">
        <source>Invalid IBAN</source>
        <translation>غلط IBAN نمبر</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message id="lightMode">
        <source>Light Mode</source>
        <translation>روشن موڈ</translation>
    </message>
    <message id="low">
        <source>Low</source>
        <extracomment>Sell rate of a currency tile and the chart&apos;s low.</extracomment>
        <translation>کم ترین</translation>
    </message>
    <message id="maxDate">
        <source>Maximum Date</source>
        <translation>زیادہ سے زیادہ تاریخ</translation>
    </message>
    <message id="minDate">
        <source>Minimum Date</source>
        <translation>کم سے کم تاریخ</translation>
    </message>
    <message id="netRate">
        <source>Net Rate</source>
        <translation>خالص نرخ</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>کوئی ڈیٹا نہیں</translation>
    </message>
    <message id="noFinancialAdviceText">
        <source>The information provided in this app does not constitute financial advice. All calculations and displayed rates are for informational purposes only.</source>
        <translation>اس ایپ میں فراہم کردہ معلومات مالی مشورہ نہیں ہیں۔ تمام حسابات اور دکھائے گئے نرخ صرف معلوماتی مقاصد کے لیے ہیں۔</translation>
    </message>
    <message id="noFinancialAdviceTitle">
        <source>No Financial Advice</source>
        <translation>مالی مشورہ نہیں</translation>
    </message>
    <message id="percent">
        <source>Percent</source>
        <translation>فیصد</translation>
    </message>
    <message id="pleaseEnterCountry">
        <source>Please enter a country</source>
        <translation>براہِ کرم ملک درج کریں</translation>
    </message>
    <message id="pleaseEnterField">
        <source>Please enter field text</source>
        <translation>براہِ کرم خانے کا متن درج کریں</translation>
    </message>
    <message id="rateWithProfit">
        <source>Rate with Profit</source>
        <translation>منافع سمیت نرخ</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>وصول شدہ رقم</translation>
    </message>
    <message id="refreshError">
        <source>Error updating data</source>
        <translation>ڈیٹا اپ ڈیٹ کرنے میں خرابی</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>تبدیلیاں محفوظ کریں</translation>
    </message>
    <message id="selectCountry">
        <source>Select Country</source>
        <translation>ملک کا انتخاب</translation>
    </message>
    <message id="selectTaxType">
        <source>Select Tax Type</source>
        <translation>ٹیکس کی قسم کا انتخاب</translation>
    </message>
    <message id="sell">
        <source>Sell</source>
        <extracomment>Calculator mode.</extracomment>
        <translation>فروخت</translation>
    </message>
    <message id="showCurrenciesBy">
        <source>Show currencies by</source>
        <translation>کرنسیاں اس کے مطابق دکھائیں</translation>
    </message>
    <message id="swift">
        <source>SWIFT</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>سویفٹ</translation>
    </message>
    <message id="swiftHint">
        <source>SWIFT (8 to 11 characters)</source>
        <translation>سویفٹ (8 سے 11 حروف)</translation>
    </message>
    <message id="swiftPlain">
        <source>Interbank Financial Communication</source>
        <translation>بین البینک مالیاتی مواصلات</translation>
    </message>
    <message id="swiftShort">
        <source>SWIFT</source>
        <extracomment>Label of the SWIFT code field; may differ from the tools page title.</extracomment>
        <translation>سویفٹ</translation>
    </message>
    <message id="termsAndConditions">
        <source>Terms and Conditions</source>
        <translation>شرائط و ضوابط</translation>
    </message>
    <message id="termsDescription">
        <source>By using this app, you acknowledge and agree that this is only an informational tool. The app is exclusively designed for KELVO use and does not perform any real financial transactions.</source>
        <translation>اس ایپ کو استعمال کر کے آپ تسلیم کرتے ہیں اور اس سے اتفاق کرتے ہیں کہ یہ صرف ایک معلوماتی ٹول ہے۔ یہ ایپ خاص طور پر کیلوو کے استعمال کے لیے بنائی گئی ہے اور کوئی حقیقی مالی لین دین انجام نہیں دیتی۔</translation>
    </message>
    <message id="termsTitle">
        <source>Terms of Use</source>
        <translation>استعمال کی شرائط</translation>
    </message>
    <message id="transfer">
        <source>Transfer</source>
        <extracomment>Heading of a currency&apos;s remittance rates.</extracomment>
        <translation>ترسیلِ زر</translation>
    </message>
    <message id="validIban">
        <source>Valid IBAN</source>
        <translation>درست IBAN نمبر</translation>
    </message>
    <message id="vat">
        <source>VAT</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>ویلیو ایڈڈ ٹیکس (VAT)</translation>
    </message>
    <message id="vatPlain">
        <source>Value Added Tax</source>
        <translation>ویلیو ایڈڈ ٹیکس</translation>
    </message>
    <message id="website">
        <source>Website</source>
        <translation>ویب سائٹ</translation>
    </message>
</context>
</TS>
