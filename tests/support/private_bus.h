#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QVariantMap>

// A session bus of the test's own: a dbus-daemon listening in a temporary
// folder, with no service files, so nothing real is ever started or reached.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Why the bus could not start; empty when it runs.
    const QString& failure() const { return failure_; }
    // A new connection to the bus, closed with the bus.
    QDBusConnection connect();

private:
    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
    QString failure_;
    QStringList connections_;
};

// The screenshot portal's PickColor as a desktop would offer it, with the
// ways a real one can answer or fail to.
class FakeColourPortal final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version MEMBER version)
public:
    enum class Behaviour {
        Respond,          // the call's reply, then the Response signal
        RespondElsewhere, // as an old portal: a request path of its own choosing
        NeverRespond,     // the call's reply, then nothing
        NeverReply,       // not even the call's reply
        Error,            // an error reply to the call
    };

    // Registers the portal under its well-known name on its own connection to the bus.
    explicit FakeColourPortal(PrivateBus& bus);
    ~FakeColourPortal() override;

    uint version = 2;
    Behaviour behaviour = Behaviour::Respond;
    uint response = 0;
    QVariantMap results;

    // What callers sent.
    int calls = 0;
    QString parentWindow;
    QVariantMap options;

    // A "color" result, three channels from 0 to 1.
    static QVariant Colour(double red, double green, double blue);

public slots:
    QDBusObjectPath PickColor(const QString& parent_window, const QVariantMap& options, const QDBusMessage& message);

private:
    QDBusConnection bus_;
};
