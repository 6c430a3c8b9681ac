/*
 * Asks the desktop's screenshot portal over D-Bus whether it offers colour picking, and runs picks
 * through it. probe reads the interface's version property; pick creates a PortalPick owned by the
 * caller's context. That object subscribes to the Response signal on the request path it expects,
 * calls PickColor, moves its subscription if the reply names another path, and then waits under a
 * timer. Every outcome passes through finish, which reports once and schedules the object's
 * deletion. Channels arrive as doubles and become bytes in ChannelByte.
 */
#include "desktop/colour_portal.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

// Scales 0..1 to 0..255 with rounding, e.g. 0.5 gives 127.5 and then 128; values outside the range
// clamp, and NaN or infinity give 0.
int ChannelByte(double channel)
{
    if (!std::isfinite(channel))
        return 0;
    return static_cast<int>(std::lround(std::clamp(channel, 0.0, 1.0) * 255.0));
}

// Only a "color" entry that is a struct of three doubles counts; any other shape yields no colour,
// which onResponse reports as Failed.
std::optional<ColourValue> PickedColour(const QVariantMap& results)
{
    const QVariant color = results.value(QStringLiteral("color"));
    if (!color.canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = color.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    double red = 0, green = 0, blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    return ColourFromPortalChannels(red, green, blue);
}

} // namespace

// One PickColor call and the Request object it creates. It lives as a child of
// the caller's context, so a context that goes takes the pending pick with it.
class PortalPick final : public QObject {
    Q_OBJECT
public:
    PortalPick(const QDBusConnection& bus, ColourPortal::Timeouts timeouts, QObject* context,
               std::function<void(DesktopColour)> answer)
        : QObject(context), bus_(bus), timeouts_(timeouts), answer_(std::move(answer))
    {
        responseTimer_.setSingleShot(true);
        // The timer starts only once PickColor has replied; on expiry the Close call is sent
        // without waiting for its reply.
        connect(&responseTimer_, &QTimer::timeout, this, [this] {
            // Tell the portal to drop its dialog too, if it is still there.
            bus_.send(QDBusMessage::createMethodCall(kService, requestPath_, kRequest, QStringLiteral("Close")));
            finish({DesktopColour::Outcome::Failed});
        });
    }

    ~PortalPick() override { stopListening(); }

    void start()
    {
        // Queued so the answer runs from the event loop after pick has returned, as every other
        // outcome does.
        if (!bus_.isConnected()) {
            QMetaObject::invokeMethod(
                this, [this] { finish({DesktopColour::Outcome::Failed}); }, Qt::QueuedConnection);
            return;
        }
        // One counter for every pick in the process gives each request its own handle token, so
        // concurrent picks listen on different paths.
        static int tokens = 0;
        const QString token = QStringLiteral("tinterra%1").arg(++tokens);
        // Listening on the path the portal will use before asking closes the
        // race in which the answer comes before the call's reply.
        QString sender = bus_.baseService().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        listenAt(QStringLiteral("%1/request/%2/%3").arg(kObject, sender, token));

        QDBusMessage call = QDBusMessage::createMethodCall(kService, kObject, kScreenshot, QStringLiteral("PickColor"));
        call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
        auto* watcher =
            new QDBusPendingCallWatcher(bus_.asyncCall(call, static_cast<int>(timeouts_.reply.count())), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* reply) {
            reply->deleteLater();
            const QDBusPendingReply<QDBusObjectPath> handle = *reply;
            // A call that gets no reply within the reply timeout also arrives here as an error.
            if (handle.isError()) {
                finish({DesktopColour::Outcome::Failed});
                return;
            }
            // Older portals choose their own path.
            if (handle.value().path() != requestPath_) {
                stopListening();
                listenAt(handle.value().path());
            }
            // The Response signal may already have finished the pick before this reply came; the
            // timer must not then start.
            if (!done_)
                responseTimer_.start(timeouts_.response);
        });
    }

public slots:
    void onResponse(uint response, const QVariantMap& results)
    {
        // 0 is success and 1 a cancel by the user; every other code falls through to Failed.
        if (response == 1) {
            finish({DesktopColour::Outcome::Cancelled});
            return;
        }
        const std::optional<ColourValue> colour = response == 0 ? PickedColour(results) : std::nullopt;
        if (colour)
            finish({DesktopColour::Outcome::Picked, *colour});
        else
            finish({DesktopColour::Outcome::Failed});
    }

private:
    void listenAt(const QString& path)
    {
        requestPath_ = path;
        // An empty service matches the signal from any sender; listening_ records whether the
        // connection was made, so stopListening only undoes what was done.
        listening_ = bus_.connect(QString(), requestPath_, kRequest, QStringLiteral("Response"), this,
                                  SLOT(onResponse(uint, QVariantMap)));
    }

    void stopListening()
    {
        if (listening_)
            bus_.disconnect(QString(), requestPath_, kRequest, QStringLiteral("Response"), this,
                            SLOT(onResponse(uint, QVariantMap)));
        listening_ = false;
    }

    void finish(DesktopColour outcome)
    {
        // The timer, the signal and a failed reply can each reach here; only the first one
        // reports.
        if (done_)
            return;
        done_ = true;
        responseTimer_.stop();
        stopListening();
        // Deferred deletion because finish runs inside this object's own slots and lambdas.
        deleteLater();
        // The answer may take the context, and this with it, down.
        const std::function<void(DesktopColour)> answer = std::move(answer_);
        answer(outcome);
    }

    QDBusConnection bus_;
    ColourPortal::Timeouts timeouts_;
    std::function<void(DesktopColour)> answer_;
    QString requestPath_;
    QTimer responseTimer_;
    bool listening_ = false;
    bool done_ = false;
};

ColourPortal::ColourPortal(const QDBusConnection& bus) : ColourPortal(bus, Timeouts{}) {}

ColourPortal::ColourPortal(const QDBusConnection& bus, Timeouts timeouts) : bus_(bus), timeouts_(timeouts) {}

void ColourPortal::probe(QObject* context, std::function<void(bool offered)> answer) const
{
    // Qt's pending call on a bus that is not there never finishes.
    if (!bus_.isConnected()) {
        // Invoked on context, so a context destroyed before the event loop runs drops the answer.
        QMetaObject::invokeMethod(
            context, [answer = std::move(answer)] { answer(false); }, Qt::QueuedConnection);
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kObject, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kScreenshot << QStringLiteral("version");
    // Parented to context so that a context destroyed first takes the pending call with it and the
    // answer never runs.
    auto* watcher =
        new QDBusPendingCallWatcher(bus_.asyncCall(get, static_cast<int>(timeouts_.reply.count())), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [answer = std::move(answer)](QDBusPendingCallWatcher* reply) {
                         reply->deleteLater();
                         const QDBusPendingReply<QDBusVariant> version = *reply;
                         // PickColor came with version 2 of the interface.
                         answer(!version.isError() && version.value().variant().toUInt() >= 2);
                     });
}

void ColourPortal::pick(QObject* context, std::function<void(DesktopColour)> answer) const
{
    (new PortalPick(bus_, timeouts_, context, std::move(answer)))->start();
}

ColourValue ColourFromPortalChannels(double red, double green, double blue)
{
    return ColourFromRgb(ChannelByte(red), ChannelByte(green), ChannelByte(blue));
}

#include "colour_portal.moc"
