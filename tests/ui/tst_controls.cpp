// Qt Quick Test runner for the common controls (qml/tst_*.qml).

#include "presentation/shell/ui_services.h"
#include "presentation/theme/app_fonts.h"
#include "presentation/widgets/common/text_input_formatter.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

#include <memory>

// A formatter for the tests only: groups digits in pairs with "-" and drops anything else,
// moving the caret with the digits before it.
class PairsFormatter : public TextInputFormatter
{
    Q_OBJECT
    QML_ELEMENT

public:
    using TextInputFormatter::TextInputFormatter;

    TextEditValue formatEdit(const QString &, const QString &newText, int caret) const override
    {
        QString digits;
        int digitsBeforeCaret = 0;
        for (int i = 0; i < newText.size(); ++i) {
            if (!newText[i].isDigit())
                continue;
            digits += newText[i];
            if (i < caret)
                ++digitsBeforeCaret;
        }
        QString text;
        int newCaret = 0;
        for (int i = 0; i < digits.size(); ++i) {
            if (i > 0 && i % 2 == 0)
                text += QLatin1Char('-');
            text += digits[i];
            if (i < digitsBeforeCaret)
                newCaret = int(text.size());
        }
        return {text, newCaret};
    }
};

class Setup : public QObject
{
    Q_OBJECT

    // What start-up owns in the program: the controls read them through their singletons. Made
    // once the application exists (a theme holds fonts).
    std::unique_ptr<UiServices> _ui;

public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        registerApplicationFonts();
        _ui = std::make_unique<UiServices>();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        qmlRegisterType<PairsFormatter>("KelvoTest", 1, 0, "PairsFormatter");
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_controls, Setup)

#include "tst_controls.moc"
