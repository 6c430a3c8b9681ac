#pragma once

#include "desktop/platform.h"

#include <QDBusConnection>
#include <chrono>
#include <functional>

// The desktop's colour picker behind the freedesktop screenshot portal
// (org.freedesktop.portal.Screenshot.PickColor), reached over the given bus.
// Every call is asynchronous: the GUI never waits on the desktop.
class ColourPortal {
public:
    struct Timeouts {
        // For the portal to answer a call at all.
        std::chrono::milliseconds reply{5000};
        // For the user to pick: a portal that never reports back must not keep
        // the eyedropper waiting for the rest of the session.
        std::chrono::milliseconds response{std::chrono::minutes(5)};
    };

    explicit ColourPortal(const QDBusConnection& bus);
    ColourPortal(const QDBusConnection& bus, Timeouts timeouts);

    // Answers whether a portal on the bus offers PickColor (screenshot interface version 2 or later).
    void probe(QObject* context, std::function<void(bool offered)> answer) const;
    // One pick: response 0 with a colour is Picked, 1 is Cancelled, anything
    // else, an error or no answer in time is Failed.
    void pick(QObject* context, std::function<void(DesktopColour)> answer) const;

private:
    QDBusConnection bus_;
    Timeouts timeouts_;
};

// The colour of a portal "color" result, three sRGB channels from 0 to 1.
ColourValue ColourFromPortalChannels(double red, double green, double blue);
