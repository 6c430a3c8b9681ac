/*
 * Starts a dbus-daemon from a configuration file written into a temporary folder, reads the
 * address it prints and hands out named connections to it. The destructor closes those connections
 * and then stops the daemon. Each failure in the constructor sets failure_ and leaves address_
 * empty. FakeColourPortal registers on one such connection and answers PickColor as its behaviour
 * field says, recording each call.
 */
#include "support/private_bus.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

PrivateBus::PrivateBus()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (program.isEmpty()) {
        failure_ = QStringLiteral("dbus-daemon is not installed");
        return;
    }
    if (!folder_.isValid()) {
        failure_ = QStringLiteral("no temporary folder");
        return;
    }
    // Only a listening socket and an open policy: no service directories, so a
    // name nobody owns stays unowned instead of starting a real service.
    const QString config = folder_.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        failure_ = QStringLiteral("cannot write the bus configuration");
        return;
    }
    // The socket path is HTML-escaped because it is placed inside XML, where a path containing &
    // or < would break the file.
    file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                              " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig>\n"
                              "  <type>session</type>\n"
                              "  <listen>unix:path=%1</listen>\n"
                              "  <auth>EXTERNAL</auth>\n"
                              "  <policy context=\"default\">\n"
                              "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                              "    <allow eavesdrop=\"true\"/>\n"
                              "    <allow own=\"*\"/>\n"
                              "  </policy>\n"
                              "</busconfig>\n")
                   .arg(folder_.filePath(QStringLiteral("socket")).toHtmlEscaped())
                   .toUtf8());
    file.close();

    daemon_.setProgram(program);
    // --nofork keeps the daemon as this QProcess's own child, so terminate and kill reach it;
    // --print-address makes it write its address as a line on standard output.
    daemon_.setArguments(
        {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    daemon_.setProcessChannelMode(QProcess::SeparateChannels);
    daemon_.start();
    if (!daemon_.waitForStarted(5000)) {
        failure_ = QStringLiteral("dbus-daemon did not start");
        return;
    }
    // Waits for a whole address line, each wait capped at five seconds; the loop stops on a full
    // line, a timeout or the daemon's exit.
    while (!daemon_.canReadLine() && daemon_.waitForReadyRead(5000)) {
    }
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    if (address_.isEmpty())
        failure_ = QStringLiteral("dbus-daemon gave no address: ") + QString::fromUtf8(daemon_.readAllStandardError());
}

PrivateBus::~PrivateBus()
{
    for (const QString& name : connections_)
        QDBusConnection::disconnectFromBus(name);
    if (daemon_.state() != QProcess::NotRunning) {
        daemon_.terminate();
        if (!daemon_.waitForFinished(5000))
            daemon_.kill();
        daemon_.waitForFinished(5000);
    }
}

QDBusConnection PrivateBus::connect()
{
    // The counter is shared by every bus in the process, so each connection gets a fresh name;
    // connectToBus would hand back an existing connection for a name already in use.
    static int count = 0;
    const QString name = QStringLiteral("tinterra-test-bus-%1").arg(++count);
    connections_ << name;
    return QDBusConnection::connectToBus(address_, name);
}

FakeColourPortal::FakeColourPortal(PrivateBus& bus) : bus_(bus.connect())
{
    bus_.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties);
    bus_.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

FakeColourPortal::~FakeColourPortal()
{
    bus_.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
    bus_.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
}

QVariant FakeColourPortal::Colour(double red, double green, double blue)
{
    QDBusArgument channels;
    channels.beginStructure();
    channels << red << green << blue;
    channels.endStructure();
    return QVariant::fromValue(channels);
}

QDBusObjectPath FakeColourPortal::PickColor(const QString& parent_window, const QVariantMap& options,
                                            const QDBusMessage& message)
{
    ++calls;
    parentWindow = parent_window;
    this->options = options;
    // A caller's unique name such as ":1.42" becomes "1_42", so with handle_token "t" the path is
    // /org/freedesktop/portal/desktop/request/1_42/t.
    QString sender = message.service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                       .arg(sender, options.value(QStringLiteral("handle_token")).toString());
    switch (behaviour) {
    case Behaviour::NeverReply:
        // A delayed reply stops Qt from sending the slot's return value; since nothing is sent,
        // the caller waits until its own timeout.
        message.setDelayedReply(true);
        return {};
    case Behaviour::Error:
        message.setDelayedReply(true);
        bus_.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.Failed"),
                                           QStringLiteral("no picker here")));
        return {};
    case Behaviour::NeverRespond:
        return QDBusObjectPath(path);
    case Behaviour::RespondElsewhere:
        // This path cannot be predicted from the token, so the caller learns it only from the
        // returned object path.
        path = QStringLiteral("/org/freedesktop/portal/desktop/request/old/%1").arg(calls);
        break;
    case Behaviour::Respond:
        break;
    }
    // The user answers after the call has returned; a path of the portal's own
    // choosing is only known to the caller, who starts listening there, after it.
    QTimer::singleShot(behaviour == Behaviour::RespondElsewhere ? 200 : 0, this, [this, path] {
        QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                         QStringLiteral("Response"));
        signal << response << results;
        bus_.send(signal);
    });
    return QDBusObjectPath(path);
}
