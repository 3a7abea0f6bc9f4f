#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>

// A broken property is reported like a crash: libFuzzer keeps the input that broke it, and the
// replay of saved inputs fails the same way.
[[noreturn]] inline void fuzzPropertyBroken(const char *file, int line, const char *condition, const QString &details)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n%s\n", file, line, condition, details.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

#define FUZZ_CHECK(condition, details)                                                                                 \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            fuzzPropertyBroken(__FILE__, __LINE__, #condition, (details));                                           \
    } while (false)

// A text as its UTF-16 code units, so invisible and unpaired characters show in a report.
inline QString codeUnits(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F && u != u'\\' && u != u'"')
            out.append(c);
        else
            out.append(QStringLiteral("\\u%1").arg(unsigned(u), 4, 16, QLatin1Char('0')));
    }
    return out + u'"';
}

// The fuzz input as text: UTF-8, so seeds can be written by hand; an input that starts with the
// bytes FF FE is read as UTF-16 instead, which reaches unpaired surrogates as well.
inline QString fuzzText(QByteArrayView bytes)
{
    if (bytes.size() >= 2 && quint8(bytes[0]) == 0xFF && quint8(bytes[1]) == 0xFE) {
        const QByteArrayView units = bytes.sliced(2);
        return QString(reinterpret_cast<const QChar *>(units.data()), units.size() / 2);
    }
    return QString::fromUtf8(bytes);
}
