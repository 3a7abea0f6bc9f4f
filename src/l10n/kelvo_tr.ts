<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>Hakkımızda</translation>
    </message>
    <message id="aboutUsDescription">
        <source>KELVO is a specialized tool designed to help view and calculate currency rates and deals. This app is exclusively for internal use by KELVO and serves only as an informational tool.</source>
        <translation>KELVO, döviz kurlarını ve işlemlerini görüntülemeye ve hesaplamaya yardımcı olmak için tasarlanmış özel bir araçtır. Bu uygulama yalnızca KELVO&apos;nun dahili kullanımı içindir ve sadece bilgilendirme amaçlı bir araç olarak hizmet verir.</translation>
    </message>
    <message id="aboutUsTitle">
        <source>About KELVO</source>
        <translation>KELVO Hakkında</translation>
    </message>
    <message id="addProfit">
        <source>Add Profit</source>
        <translation>Kâr Ekle</translation>
    </message>
    <message id="amount">
        <source>Amount</source>
        <translation>Tutar</translation>
    </message>
    <message id="appPurposeText">
        <source>The main purpose of this app is as a calculation and display tool. It helps users understand exchange scenarios and potential rates but does not execute any real financial transactions.</source>
        <translation>Bu uygulamanın temel amacı bir hesaplama ve görüntüleme aracı olmaktır. Kullanıcıların döviz değişim senaryolarını ve olası kurları anlamalarına yardımcı olur, ancak gerçek bir finansal işlem gerçekleştirmez.</translation>
    </message>
    <message id="appPurposeTitle">
        <source>App Purpose</source>
        <translation>Uygulamanın Amacı</translation>
    </message>
    <message id="appTitle">
        <source>KELVO</source>
        <extracomment>The product&apos;s name. Right-to-left languages write it in their own script.</extracomment>
        <translation>KELVO</translation>
    </message>
    <message id="bank">
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message id="bin">
        <source>Bank ID (BIN)</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>Banka ID (BIN)</translation>
    </message>
    <message id="binHint">
        <source>Bank identification number (6 to 8 digits e.g. 123456)</source>
        <translation>Banka kimlik numarası (6 ila 8 hane, örn. 123456)</translation>
    </message>
    <message id="binPlain">
        <source>Bank Identification Number</source>
        <translation>Banka Kimlik Numarası</translation>
    </message>
    <message id="buy">
        <source>Buy</source>
        <extracomment>Calculator mode.</extracomment>
        <translation>Alış</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="cash">
        <source>Cash</source>
        <extracomment>Heading of a currency&apos;s cash rates.</extracomment>
        <translation>Nakit</translation>
    </message>
    <message id="check">
        <source>Check</source>
        <translation>Kontrol</translation>
    </message>
    <message id="chooseCountry">
        <source>Choose a country</source>
        <translation>Bir ülke seçin</translation>
    </message>
    <message id="chooseTaxType">
        <source>Choose a tax type</source>
        <translation>Bir vergi türü seçin</translation>
    </message>
    <message id="city">
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message id="contactUs">
        <source>Contact Us</source>
        <translation>Bize Ulaşın</translation>
    </message>
    <message id="contactUsDescription">
        <source>If you have any questions or need assistance, please contact us through one of the following channels:</source>
        <translation>Herhangi bir sorunuz varsa veya yardıma ihtiyacınız olursa lütfen aşağıdaki kanallardan biri aracılığıyla bize ulaşın:</translation>
    </message>
    <message id="contactUsTitle">
        <source>Get in Touch</source>
        <translation>İletişime Geçin</translation>
    </message>
    <message id="counterCurrency">
        <source>Counter Currency</source>
        <translation>Karşı Para Birimi</translation>
    </message>
    <message id="country">
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message id="countryHint">
        <source>Country (e.g. DE)</source>
        <translation>Ülke (örn. DE)</translation>
    </message>
    <message id="currencyAed">
        <source>Dirham</source>
        <translation>Dirhem</translation>
    </message>
    <message id="currencyDollar">
        <source>Dollar</source>
        <translation>Dolar</translation>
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
        <translation>Döviz Yönetimi</translation>
    </message>
    <message id="currencyTether">
        <source>Tether</source>
        <translation>Tether</translation>
    </message>
    <message id="currencyType">
        <source>Currency Type</source>
        <translation>Döviz Türü</translation>
    </message>
    <message id="darkMode">
        <source>Dark Mode</source>
        <translation>Koyu Mod</translation>
    </message>
    <message id="desiredRate">
        <source>Desired Rate</source>
        <translation>İstenen Kur</translation>
    </message>
    <message id="disclaimerText">
        <source>This app does not perform any real financial transactions. It is solely an informational tool used to display currency rates and calculate potential trading scenarios. No actual money or currency exchange occurs within this app.</source>
        <translation>Bu uygulama gerçek bir finansal işlem gerçekleştirmez. Yalnızca döviz kurlarını görüntülemek ve olası alım satım senaryolarını hesaplamak için kullanılan bilgilendirme amaçlı bir araçtır. Bu uygulamada gerçek para transferi veya döviz değişimi yapılmaz.</translation>
    </message>
    <message id="disclaimerTitle">
        <source>Important Disclaimer</source>
        <translation>Önemli Sorumluluk Reddi</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message id="enterAtLeastOne">
        <source>Enter at least one field</source>
        <translation>En az bir alanı doldurun</translation>
    </message>
    <message id="enterBankName">
        <source>Enter bank name</source>
        <translation>Banka adını girin</translation>
    </message>
    <message id="enterBin">
        <source>Enter bank identification number</source>
        <translation>Banka kimlik numarasını girin</translation>
    </message>
    <message id="enterCityName">
        <source>Enter city name</source>
        <translation>Şehir adını girin</translation>
    </message>
    <message id="enterIban">
        <source>Enter bank account number</source>
        <translation>Banka hesap numarasını girin</translation>
    </message>
    <message id="exchange">
        <source>Exchange</source>
        <extracomment>Calculator mode.</extracomment>
        <translation>Değişim</translation>
    </message>
    <message id="high">
        <source>High</source>
        <extracomment>Buy rate of a currency tile and the chart&apos;s high.</extracomment>
        <translation>Yüksek</translation>
    </message>
    <message id="iban">
        <source>Bank Account (IBAN)</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>Banka Hesabı (IBAN)</translation>
    </message>
    <message id="ibanHint">
        <source>Bank account number (e.g. DE16200700000532013000)</source>
        <translation>Banka hesap numarası (örn. DE16200700000532013000)</translation>
    </message>
    <message id="ibanPlain">
        <source>Bank Account Number</source>
        <translation>Banka Hesap Numarası</translation>
    </message>
    <message id="informationalPurposeText">
        <source>This app is solely a display and calculation tool. No real currency exchange or financial transaction occurs in the app.</source>
        <translation>Bu uygulama yalnızca görüntüleme ve hesaplama aracıdır. Uygulamada herhangi bir gerçek döviz değişimi veya finansal işlem yapılmaz.</translation>
    </message>
    <message id="informationalPurposeTitle">
        <source>Informational Purpose</source>
        <translation>Bilgilendirme Amacı</translation>
    </message>
    <message id="invalidIban">
        <source>Invalid IBAN</source>
        <translation>Geçersiz IBAN</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="lightMode">
        <source>Light Mode</source>
        <translation>Açık Mod</translation>
    </message>
    <message id="low">
        <source>Low</source>
        <extracomment>Sell rate of a currency tile and the chart&apos;s low.</extracomment>
        <translation>Düşük</translation>
    </message>
    <message id="maxDate">
        <source>Maximum Date</source>
        <translation>En Geç Tarih</translation>
    </message>
    <message id="minDate">
        <source>Minimum Date</source>
        <translation>En Erken Tarih</translation>
    </message>
    <message id="netRate">
        <source>Net Rate</source>
        <translation>Net Kur</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>Veri Yok</translation>
    </message>
    <message id="noFinancialAdviceText">
        <source>The information provided in this app does not constitute financial advice. All calculations and displayed rates are for informational purposes only.</source>
        <translation>Bu uygulamada sunulan bilgiler finansal tavsiye niteliği taşımaz. Tüm hesaplamalar ve görüntülenen kurlar yalnızca bilgilendirme amaçlıdır.</translation>
    </message>
    <message id="noFinancialAdviceTitle">
        <source>No Financial Advice</source>
        <translation>Finansal Tavsiye Değildir</translation>
    </message>
    <message id="percent">
        <source>Percent</source>
        <translation>Yüzde</translation>
    </message>
    <message id="pleaseEnterCountry">
        <source>Please enter a country</source>
        <translation>Lütfen bir ülke girin</translation>
    </message>
    <message id="pleaseEnterField">
        <source>Please enter field text</source>
        <translation>Lütfen alan metnini girin</translation>
    </message>
    <message id="rateWithProfit">
        <source>Rate with Profit</source>
        <translation>Kârlı Kur</translation>
    </message>
    <message id="received">
        <source>Received</source>
        <translation>Alınan</translation>
    </message>
    <message id="refreshError">
        <source>Error updating data</source>
        <translation>Veriler güncellenirken hata oluştu</translation>
    </message>
    <message id="saveChanges">
        <source>Save Changes</source>
        <translation>Değişiklikleri Kaydet</translation>
    </message>
    <message id="selectCountry">
        <source>Select Country</source>
        <translation>Ülke Seçin</translation>
    </message>
    <message id="selectTaxType">
        <source>Select Tax Type</source>
        <translation>Vergi Türü Seçin</translation>
    </message>
    <message id="sell">
        <source>Sell</source>
        <extracomment>Calculator mode.</extracomment>
        <translation>Satış</translation>
    </message>
    <message id="showCurrenciesBy">
        <source>Show currencies by</source>
        <translation>Dövizleri şuna göre göster</translation>
    </message>
    <message id="swift">
        <source>SWIFT</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>SWIFT</translation>
    </message>
    <message id="swiftHint">
        <source>SWIFT (8 to 11 characters)</source>
        <translation>SWIFT (8 ila 11 karakter)</translation>
    </message>
    <message id="swiftPlain">
        <source>Interbank Financial Communication</source>
        <translation>Bankalararası Finansal İletişim</translation>
    </message>
    <message id="swiftShort">
        <source>SWIFT</source>
        <extracomment>Label of the SWIFT code field; may differ from the tools page title.</extracomment>
        <translation>SWIFT</translation>
    </message>
    <message id="termsAndConditions">
        <source>Terms and Conditions</source>
        <translation>Şartlar ve Koşullar</translation>
    </message>
    <message id="termsDescription">
        <source>By using this app, you acknowledge and agree that this is only an informational tool. The app is exclusively designed for KELVO use and does not perform any real financial transactions.</source>
        <translation>Bu uygulamayı kullanarak bunun yalnızca bilgilendirme amaçlı bir araç olduğunu kabul etmiş olursunuz. Uygulama yalnızca KELVO&apos;nun kullanımı için tasarlanmıştır ve gerçek bir finansal işlem gerçekleştirmez.</translation>
    </message>
    <message id="termsTitle">
        <source>Terms of Use</source>
        <translation>Kullanım Koşulları</translation>
    </message>
    <message id="transfer">
        <source>Transfer</source>
        <extracomment>Heading of a currency&apos;s remittance rates.</extracomment>
        <translation>Havale</translation>
    </message>
    <message id="validIban">
        <source>Valid IBAN</source>
        <translation>Geçerli IBAN</translation>
    </message>
    <message id="vat">
        <source>VAT</source>
        <extracomment>Tile title on the tools page. Persian uses two lines; every other language keeps one line.</extracomment>
        <translation>KDV</translation>
    </message>
    <message id="vatPlain">
        <source>Value Added Tax</source>
        <translation>Katma Değer Vergisi</translation>
    </message>
    <message id="website">
        <source>Website</source>
        <translation>Web Sitesi</translation>
    </message>
</context>
</TS>
