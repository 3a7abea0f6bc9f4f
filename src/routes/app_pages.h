#pragma once

#include "presentation/navigation/route.h"

#include <QList>

// The route table: every named page of the program with its binding. The program never opens
// the board, calculator and tools pages on their own (the home page shows them as tabs), so
// those three routes are left out.
class AppPages
{
public:
    AppPages() = delete;

    [[nodiscard]] static QList<Route> pages();
};
