#pragma once

#include <QString>

// Where a controller reports a failure to the person at the screen. Controllers receive one
// through their constructor, so a test can read what a controller showed.
class Notifier
{
public:
    virtual ~Notifier() = default;

    // Shows `message` (the empty text included) as a transient notification.
    virtual void showSnackBar(const QString &message) = 0;
};
