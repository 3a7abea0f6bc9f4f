#pragma once

#include <QString>

// The rate group every currency request of this program asks for.
[[nodiscard]] inline QString rateGroupId()
{
    return QStringLiteral("4");
}
