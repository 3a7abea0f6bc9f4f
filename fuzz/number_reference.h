#pragma once

#include <QString>

// Reference readings of typed numbers, written from the rules rather than from the code under
// test, so a fuzz target can compare the two.
namespace NumberReference {

// The value 0 to 9 of a Latin, Arabic-Indic or Persian digit, or -1.
inline int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= 0x0660 && u <= 0x0669)
        return u - 0x0660;
    if (u >= 0x06F0 && u <= 0x06F9)
        return u - 0x06F0;
    return -1;
}

inline bool isPoint(QChar c)
{
    return c == u'.' || c == QChar(0x066B);
}

// What survives of a typed text: its digits as Latin digits and its first decimal point.
inline QString plainNumber(QStringView text)
{
    QString out;
    bool pointSeen = false;
    for (const QChar c : text) {
        if (const int d = digitValue(c); d >= 0)
            out.append(QChar(u'0' + d));
        else if (isPoint(c) && !pointSeen) {
            out.append(u'.');
            pointSeen = true;
        }
    }
    return out;
}

// A Latin-digit number as shown: the integer part grouped in threes with ",", then the point
// and the fraction as typed.
inline QString grouped(const QString &plain)
{
    const qsizetype point = plain.indexOf(u'.');
    const QString integer = point < 0 ? plain : plain.left(point);
    QString out;
    for (qsizetype i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0)
            out.append(u',');
        out.append(integer[i]);
    }
    if (point >= 0)
        out.append(plain.mid(point));
    return out;
}

} // namespace NumberReference
