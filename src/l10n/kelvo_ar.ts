<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>من نحن</translation>
    </message>
    <message id="aboutUsDescription">
        <source>KELVO is a specialized tool designed to help view and calculate currency rates and deals. This app is exclusively for internal use by KELVO and serves only as an informational tool.</source>
        <translation>كلفو أداة متخصصة صُمِّمت للمساعدة في عرض أسعار العملات وحساب الصفقات. هذا التطبيق مخصّص حصرياً للاستخدام الداخلي في كلفو، ولا يُستخدم إلا كأداة معلوماتية.</translation>
    </message>
    <message id="aboutUsTitle">
        <source>About KELVO</source>
        <translation>عن كلفو</translation>
    </message>
    <message id="addProfit">
        <source>Add Profit</source>
        <translation>إضافة ربح</translation>
    </message>
    <message id="amount">
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message id="appPurposeText">
        <source>The main purpose of this app is as a calculation and display tool. It helps users understand exchange scenarios and potential rates but does not execute any real financial transactions.</source>
        <translation>الغرض الرئيسي من هذا التطبيق أن يكون أداةً للحساب والعرض. فهو يساعد المستخدمين على فهم سيناريوهات الصرف والأسعار المحتملة، لكنه لا ينفّذ أي معاملات مالية حقيقية.</translation>
    </message>
    <message id="appPurposeTitle">
        <source>App Purpose</source>
        <translation>الغرض من التطبيق</translation>
    </message>
    <message id="appTitle">
        <source>KELVO</source>
        <extracomment>The product&apos;s name. Right-to-left languages write it in their own script.</extracomment>
        <translation>كلفو</translation>
    </message>
    <message id="bank">
        <source>Bank</source>
        <translation>البنك</translation>
    </message>
    <message id="bin">
        <source>Bank ID (BIN)</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>معرّف البنك (BIN)</translation>
    </message>
    <message id="binHint">
        <source>Bank identification number (6 to 8 digits e.g. 123456)</source>
        <translation>رقم تعريف البنك (من 6 إلى 8 أرقام، مثل 123456)</translation>
    </message>
    <message id="binPlain">
        <source>Bank Identification Number</source>
        <translation>رقم تعريف البنك</translation>
    </message>
    <message id="buy">
        <source>Buy</source>
        <extracomment>Calculator mode.</extracomment>
        <translation>شراء</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="cash">
        <source>Cash</source>
        <extracomment>Heading of a currency&apos;s cash rates.</extracomment>
        <translation>نقدي</translation>
    </message>
    <message id="check">
        <source>Check</source>
        <translation>تحقّق</translation>
    </message>
    <message id="chooseCountry">
        <source>Choose a country</source>
        <translation>اختر دولة</translation>
    </message>
    <message id="chooseTaxType">
        <source>Choose a tax type</source>
        <translation>اختر نوع الضريبة</translation>
    </message>
    <message id="city">
        <source>City</source>
        <translation>المدينة</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message id="contactUs">
        <source>Contact Us</source>
        <translation>اتصل بنا</translation>
    </message>
    <message id="contactUsDescription">
        <source>If you have any questions or need assistance, please contact us through one of the following channels:</source>
        <translation>إذا كانت لديك أي أسئلة أو كنت بحاجة إلى مساعدة، يُرجى التواصل معنا عبر إحدى القنوات التالية:</translation>
    </message>
    <message id="contactUsTitle">
        <source>Get in Touch</source>
        <translation>تواصل معنا</translation>
    </message>
    <message id="counterCurrency">
        <source>Counter Currency</source>
        <translation>العملة المقابلة</translation>
    </message>
    <message id="country">
        <source>Country</source>
        <translation>الدولة</translation>
    </message>
    <message id="countryHint">
        <source>Country (e.g. DE)</source>
        <translation>الدولة (مثل DE)</translation>
    </message>
    <message id="currencyAed">
        <source>Dirham</source>
        <translation>درهم</translation>
    </message>
    <message id="currencyDollar">
        <source>Dollar</source>
        <translation>دولار</translation>
    </message>
    <message id="currencyEuro">
        <source>Euro</source>
        <translation>يورو</translation>
    </message>
    <message id="currencyKelvo">
        <source>Kelvo</source>
        <extracomment>The home currency unit&apos;s name. Right-to-left languages write it in their own script.</extracomment>
        <translation>كلفو</translation>
    </message>
    <message id="currencyManagement">
        <source>Currency Management</source>
        <translation>إدارة العملات</translation>
    </message>
    <message id="currencyTether">
        <source>Tether</source>
        <translation>تيثر</translation>
    </message>
    <message id="currencyType">
        <source>Currency Type</source>
        <translation>نوع العملة</translation>
    </message>
    <message id="darkMode">
        <source>Dark Mode</source>
        <translation>الوضع الداكن</translation>
    </message>
    <message id="desiredRate">
        <source>Desired Rate</source>
        <translation>السعر المطلوب</translation>
    </message>
    <message id="disclaimerText">
        <source>This app does not perform any real financial transactions. It is solely an informational tool used to display currency rates and calculate potential trading scenarios. No actual money or currency exchange occurs within this app.</source>
        <translation>لا يُجري هذا التطبيق أي معاملات مالية حقيقية. إنه مجرد أداة معلوماتية لعرض أسعار العملات وحساب سيناريوهات التداول المحتملة. لا يتم داخل هذا التطبيق أي تداول فعلي للأموال أو صرف حقيقي للعملات.</translation>
    </message>
    <message id="disclaimerTitle">
        <source>Important Disclaimer</source>
        <translation>إخلاء مسؤولية مهم</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message id="enterAtLeastOne">
        <source>Enter at least one field</source>
        <translation>أدخل حقلاً واحداً على الأقل</translation>
    </message>
    <message id="enterBankName">
        <source>Enter bank name</source>
        <translation>أدخل اسم البنك</translation>
    </message>
    <message id="enterBin">
        <source>Enter bank identification number</source>
        <translation>أدخل رقم تعريف البنك</translation>
    </message>
    <message id="enterCityName">
        <source>Enter city name</source>
        <translation>أدخل اسم المدينة</translation>
    </message>
    <message id="enterIban">
        <source>Enter bank account number</source>
        <translation>أدخل رقم الحساب البنكي</translation>
    </message>
    <message id="exchange">
        <source>Exchange</source>
        <extracomment>Calculator mode.</extracomment>
        <translation>صرف</translation>
    </message>
    <message id="high">
        <source>High</source>
        <extracomment>Buy rate of a currency tile and the chart&apos;s high.</extracomment>
        <translation>الأعلى</translation>
    </message>
    <message id="iban">
        <source>Bank Account (IBAN)</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>الحساب البنكي (IBAN)</translation>
    </message>
    <message id="ibanHint">
        <source>Bank account number (e.g. DE16200700000532013000)</source>
        <translation>رقم الحساب البنكي (مثل DE16200700000532013000)</translation>
    </message>
    <message id="ibanPlain">
        <source>Bank Account Number</source>
        <translation>رقم الحساب البنكي</translation>
    </message>
    <message id="informationalPurposeText">
        <source>This app is solely a display and calculation tool. No real currency exchange or financial transaction occurs in the app.</source>
        <translation>هذا التطبيق مجرد أداة للعرض والحساب. لا يتم فيه أي صرف فعلي للعملات أو أي معاملة مالية حقيقية.</translation>
    </message>
    <message id="informationalPurposeTitle">
        <source>Informational Purpose</source>
        <translation>الغرض المعلوماتي</translation>
    </message>
    <message id="invalidIban">
        <source>Invalid IBAN</source>
        <translation>رقم IBAN غير صالح</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="lightMode">
        <source>Light Mode</source>
        <translation>الوضع الفاتح</translation>
    </message>
    <message id="low">
        <source>Low</source>
        <extracomment>Sell rate of a currency tile and the chart&apos;s low.</extracomment>
        <translation>الأدنى</translation>
    </message>
    <message id="maxDate">
        <source>Maximum Date</source>
        <translation>أقصى تاريخ</translation>
    </message>
    <message id="minDate">
        <source>Minimum Date</source>
        <translation>أدنى تاريخ</translation>
    </message>
    <message id="netRate">
        <source>Net Rate</source>
        <translation>السعر الصافي</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>لا توجد بيانات</translation>
    </message>
    <message id="noFinancialAdviceText">
        <source>The information provided in this app does not constitute financial advice. All calculations and displayed rates are for informational purposes only.</source>
        <translation>المعلومات المقدّمة في هذا التطبيق لا تُعدّ نصيحة مالية. جميع الحسابات والأسعار المعروضة هي لأغراض معلوماتية فقط.</translation>
    </message>
    <message id="noFinancialAdviceTitle">
        <source>No Financial Advice</source>
        <translation>ليست نصيحة مالية</translation>
    </message>
    <message id="percent">
        <source>Percent</source>
        <translation>النسبة المئوية</translation>
    </message>
    <message id="pleaseEnterCountry">
        <source>Please enter a country</source>
        <translation>يُرجى إدخال دولة</translation>
    </message>
    <message id="pleaseEnterField">
        <source>Please enter field text</source>
        <translation>يُرجى إدخال نص الحقل</translation>
    </message>
    <message id="rateWithProfit">
        <source>Rate with Profit</source>
        <translation>السعر مع الربح</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>المبلغ المستلم</translation>
    </message>
    <message id="refreshError">
        <source>Error updating data</source>
        <translation>خطأ في تحديث البيانات</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message id="selectCountry">
        <source>Select Country</source>
        <translation>اختيار الدولة</translation>
    </message>
    <message id="selectTaxType">
        <source>Select Tax Type</source>
        <translation>اختيار نوع الضريبة</translation>
    </message>
    <message id="sell">
        <source>Sell</source>
        <extracomment>Calculator mode.</extracomment>
        <translation>بيع</translation>
    </message>
    <message id="showCurrenciesBy">
        <source>Show currencies by</source>
        <translation>عرض العملات حسب</translation>
    </message>
    <message id="swift">
        <source>SWIFT</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>سويفت</translation>
    </message>
    <message id="swiftHint">
        <source>SWIFT (8 to 11 characters)</source>
        <translation>سويفت (من 8 إلى 11 حرفاً)</translation>
    </message>
    <message id="swiftPlain">
        <source>Interbank Financial Communication</source>
        <translation>الاتصالات المالية بين البنوك</translation>
    </message>
    <message id="swiftShort">
        <source>SWIFT</source>
        <extracomment>Label of the SWIFT code field; may differ from the tools page title.</extracomment>
        <translation>سويفت</translation>
    </message>
    <message id="termsAndConditions">
        <source>Terms and Conditions</source>
        <translation>الشروط والأحكام</translation>
    </message>
    <message id="termsDescription">
        <source>By using this app, you acknowledge and agree that this is only an informational tool. The app is exclusively designed for KELVO use and does not perform any real financial transactions.</source>
        <translation>باستخدامك هذا التطبيق، فإنك تقرّ وتوافق على أنه مجرد أداة معلوماتية. صُمِّم التطبيق حصرياً لاستخدام كلفو، ولا يُجري أي معاملات مالية حقيقية.</translation>
    </message>
    <message id="termsTitle">
        <source>Terms of Use</source>
        <translation>شروط الاستخدام</translation>
    </message>
    <message id="transfer">
        <source>Transfer</source>
        <extracomment>Heading of a currency&apos;s remittance rates.</extracomment>
        <translation>حوالة</translation>
    </message>
    <message id="validIban">
        <source>Valid IBAN</source>
        <translation>رقم IBAN صالح</translation>
    </message>
    <message id="vat">
        <source>VAT</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>ضريبة القيمة المضافة</translation>
    </message>
    <message id="vatPlain">
        <source>Value Added Tax</source>
        <translation>ضريبة القيمة المضافة</translation>
    </message>
    <message id="website">
        <source>Website</source>
        <translation>الموقع الإلكتروني</translation>
    </message>
</context>
</TS>
