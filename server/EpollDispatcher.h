// The server's event loop on Linux's epoll: each pass costs the sockets that are ready, not all of
// them, as Qt's own loop does by asking the kernel about every socket (poll) at each pass; with a
// thousand tables, four thousand connections, that question was most of the server's time. It
// delivers the same events: the posted events, the ready sockets' notifiers, the timers due.
#pragma once

#include <QAbstractEventDispatcher>

#include <array>
#include <atomic>
#include <chrono>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

namespace quorvane::server {

class EpollDispatcher : public QAbstractEventDispatcher {
public:
    EpollDispatcher();
    ~EpollDispatcher() override;

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
    void registerSocketNotifier(QSocketNotifier* notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* notifier) override;
    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timerId) override;
    void wakeUp() override;
    void interrupt() override;

private:
    using Clock = std::chrono::steady_clock;
    // The notifiers of one socket, by type (read, write, exception), and the events asked of epoll.
    struct Watch {
        std::array<QSocketNotifier*, 3> Notifiers{};
        unsigned Events = 0;
    };
    struct Timer {
        QObject* Object = nullptr;
        qint64 Interval = 0;
        Qt::TimerType Type = Qt::CoarseTimer;
        Clock::time_point Due;
        bool Firing = false; // not again from a loop run inside its own event
    };

    void Rewatch(int socket);
    bool ActivateSocket(int socket, unsigned events);
    bool FireDueTimers();
    int MillisecondsToNextTimer() const;
    void Schedule(int timerId, Timer& timer, Clock::time_point due);

    int epoll_ = -1;
    int wake_ = -1; // an eventfd: wakeUp() writes it, the waiting pass returns
    std::atomic<bool> interrupted_{false};
    std::unordered_map<int, Watch> watches_;
    std::map<int, Timer> timers_;
    std::set<std::pair<Clock::time_point, int>> due_; // (when, timer id)
};

} // namespace quorvane::server
