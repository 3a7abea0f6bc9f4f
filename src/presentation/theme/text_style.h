#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One text style of a theme: family, pixel size, weight and colour, and the font they make.
class TextStyle
{
    Q_GADGET
    QML_VALUE_TYPE(textStyle)
    Q_PROPERTY(QString family MEMBER family)
    Q_PROPERTY(double size MEMBER size)
    Q_PROPERTY(int weight MEMBER weight)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QFont font READ font)

public:
    QString family;
    double size = 14;
    int weight = QFont::Normal;
    QColor color;

    [[nodiscard]] QFont font() const
    {
        QFont result(family);
        result.setPixelSize(qMax(1, qRound(size)));
        result.setWeight(QFont::Weight(weight));
        return result;
    }

    friend bool operator==(const TextStyle &, const TextStyle &) = default;
};
