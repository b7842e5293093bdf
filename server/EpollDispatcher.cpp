/*
 * Implements a Qt event dispatcher on Linux epoll. Socket notifiers are kept per descriptor, and
 * each change rebuilds that descriptor's epoll interest from the read, write and exception
 * notifiers present. Timers are kept by id, with a set of (due, id) pairs ordered by due time to
 * find the next one. Each processEvents call sends posted events, then waits in epoll_wait until
 * the next timer is due, then delivers a SockAct event to each woken notifier and fires the timers
 * that are due. An eventfd in the same epoll set lets wakeUp end a wait early.
 */
#include "EpollDispatcher.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace quorvane::server {

namespace {

// At most this many ready descriptors are handled in one pass. Without EPOLLET the interest is
// level-triggered, so the rest are reported again on the next call.
constexpr int EventsAPass = 256;

// The epoll events that wake each type of notifier: read, write, exception; a hang-up or an
// error wakes them all, so that each of them sees the socket's end.
constexpr std::array<unsigned, 3> EventsOfType{EPOLLIN | EPOLLHUP | EPOLLERR, EPOLLOUT | EPOLLHUP | EPOLLERR,
                                               EPOLLPRI | EPOLLHUP | EPOLLERR};
// What each notifier type asks epoll for; epoll reports EPOLLHUP and EPOLLERR without their being
// asked.
constexpr std::array<unsigned, 3> AskedOfType{EPOLLIN, EPOLLOUT, EPOLLPRI};

} // namespace

// The eventfd is watched for reading, with its own descriptor as data, which processEvents
// compares against to tell it apart from sockets.
EpollDispatcher::EpollDispatcher()
    : epoll_(::epoll_create1(EPOLL_CLOEXEC)), wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = wake_;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event);
}

EpollDispatcher::~EpollDispatcher() {
    ::close(wake_);
    ::close(epoll_);
}

// interrupted_ is cleared first, so an interrupt() made while posted events are sent keeps this
// pass from waiting.
bool EpollDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags) {
    interrupted_ = false;
    emit awake();
    QCoreApplication::sendPostedEvents();
    bool handled = false;
    const bool mayWait = flags.testFlag(QEventLoop::WaitForMoreEvents) && !interrupted_;
    // A timeout of -1 waits with no limit when no timer is pending. For example, a timer due in
    // 12.3 ms gives 13.
    const int timeout = mayWait ? MillisecondsToNextTimer() : 0;
    if (timeout != 0) emit aboutToBlock();
    std::array<epoll_event, EventsAPass> events{};
    const int ready = ::epoll_wait(epoll_, events.data(), EventsAPass, timeout);
    for (int index = 0; index < ready; ++index) {
        const int socket = events[index].data.fd;
        // Reading resets the eventfd's counter, so it stops being reported as ready.
        if (socket == wake_) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t read = ::read(wake_, &count, sizeof count);
            continue;
        }
        // With ExcludeSocketNotifiers, ready sockets are skipped in this pass and reported again
        // in a later one.
        if (!flags.testFlag(QEventLoop::ExcludeSocketNotifiers))
            handled = ActivateSocket(socket, events[index].events) || handled;
    }
    if (!flags.testFlag(QEventLoop::X11ExcludeTimers)) handled = FireDueTimers() || handled;
    return handled;
}

// The type index follows QSocketNotifier::Type, since registration stores each notifier at that
// index. A hang-up or error wakes each notifier present.
bool EpollDispatcher::ActivateSocket(int socket, unsigned events) {
    bool activated = false;
    for (std::size_t type = 0; type < EventsOfType.size(); ++type) {
        // Looked up again for each type: the last one's handler may have let go of the socket.
        const auto found = watches_.find(socket);
        if (found == watches_.end()) break;
        QSocketNotifier* notifier = found->second.Notifiers[type];
        if (notifier == nullptr || (events & EventsOfType[type]) == 0) continue;
        QEvent event(QEvent::SockAct);
        QCoreApplication::sendEvent(notifier, &event);
        activated = true;
    }
    return activated;
}

// A second notifier of the same type on a descriptor replaces the first in its slot.
void EpollDispatcher::registerSocketNotifier(QSocketNotifier* notifier) {
    const int socket = static_cast<int>(notifier->socket());
    watches_[socket].Notifiers[static_cast<std::size_t>(notifier->type())] = notifier;
    Rewatch(socket);
}

void EpollDispatcher::unregisterSocketNotifier(QSocketNotifier* notifier) {
    const int socket = static_cast<int>(notifier->socket());
    const auto found = watches_.find(socket);
    if (found == watches_.end()) return;
    // The slot is cleared only when it still holds this notifier, so unregistering a notifier that
    // was replaced leaves the newer one watched.
    QSocketNotifier*& held = found->second.Notifiers[static_cast<std::size_t>(notifier->type())];
    if (held == notifier) held = nullptr;
    Rewatch(socket);
}

// With read and write notifiers present, the interest is EPOLLIN|EPOLLOUT.
void EpollDispatcher::Rewatch(int socket) {
    Watch& watch = watches_[socket];
    unsigned asked = 0;
    for (std::size_t type = 0; type < AskedOfType.size(); ++type)
        if (watch.Notifiers[type] != nullptr) asked |= AskedOfType[type];
    epoll_event event{};
    event.events = asked;
    event.data.fd = socket;
    if (asked == 0) {
        // A socket closed before its notifiers went has already left epoll: the error is no matter.
        ::epoll_ctl(epoll_, EPOLL_CTL_DEL, socket, &event);
        // Erasing the entry sets the next registration back to Events 0, so it uses ADD.
        watches_.erase(socket);
        return;
    }
    // Events of 0 means the descriptor is not yet in epoll. When the chosen operation fails, the
    // other one is tried. For example, after a descriptor is closed, the kernel has already
    // dropped it from epoll, so a MOD on the reused number fails and ADD succeeds.
    const int operation = watch.Events == 0 ? EPOLL_CTL_ADD : EPOLL_CTL_MOD;
    if (::epoll_ctl(epoll_, operation, socket, &event) != 0)
        ::epoll_ctl(epoll_, operation == EPOLL_CTL_ADD ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, socket, &event);
    watch.Events = asked;
}

void EpollDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) {
    Timer& timer = timers_[timerId];
    timer.Object = object;
    timer.Interval = interval;
    timer.Type = timerType;
    // The first firing is one interval from now. Registering an id again moves its due time,
    // because Schedule erases the old pair.
    Schedule(timerId, timer, Clock::now() + std::chrono::milliseconds(interval));
}

void EpollDispatcher::Schedule(int timerId, Timer& timer, Clock::time_point due) {
    due_.erase({timer.Due, timerId});
    timer.Due = due;
    due_.insert({due, timerId});
}

bool EpollDispatcher::unregisterTimer(int timerId) {
    const auto found = timers_.find(timerId);
    if (found == timers_.end()) return false;
    due_.erase({found->second.Due, timerId});
    timers_.erase(found);
    return true;
}

bool EpollDispatcher::unregisterTimers(QObject* object) {
    bool any = false;
    for (auto timer = timers_.begin(); timer != timers_.end();) {
        if (timer->second.Object != object) {
            ++timer;
            continue;
        }
        due_.erase({timer->second.Due, timer->first});
        timer = timers_.erase(timer);
        any = true;
    }
    return any;
}

QList<QAbstractEventDispatcher::TimerInfo> EpollDispatcher::registeredTimers(QObject* object) const {
    QList<TimerInfo> found;
    for (const auto& [id, timer] : timers_)
        if (timer.Object == object) found.append(TimerInfo(id, int(timer.Interval), timer.Type));
    return found;
}

// Rounded up to whole milliseconds, 0 when the timer is overdue, and -1 for an unknown id.
int EpollDispatcher::remainingTime(int timerId) {
    const auto found = timers_.find(timerId);
    if (found == timers_.end()) return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(found->second.Due - Clock::now());
    return std::max(0, int(left.count()));
}

// Timers whose event is still being delivered are skipped, because FireDueTimers does not fire
// them again in a nested loop. A timer due in 0.2 ms gives 1.
int EpollDispatcher::MillisecondsToNextTimer() const {
    for (const auto& [due, id] : due_) {
        if (timers_.at(id).Firing) continue;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
        return std::max(0, int(left.count()));
    }
    return -1;
}

bool EpollDispatcher::FireDueTimers() {
    const Clock::time_point now = Clock::now();
    std::vector<int> due;
    // The ids are gathered first, because handlers may register or remove timers and so change
    // due_.
    for (const auto& [when, id] : due_) {
        if (when > now) break;
        due.push_back(id);
    }
    bool fired = false;
    for (const int id : due) {
        auto found = timers_.find(id);
        if (found == timers_.end() || found->second.Firing) continue; // gone, or still in its event
        Timer& timer = found->second;
        // The next time from the time it was due, so that it keeps its pace; from now when late.
        const auto interval = std::chrono::milliseconds(timer.Interval);
        const Clock::time_point next = timer.Due + interval;
        Schedule(id, timer, next > now ? next : now + interval);
        // Firing keeps a nested processEvents inside the handler from firing this timer again. The
        // timer is looked up again afterwards, because the handler may have unregistered it.
        timer.Firing = true;
        QTimerEvent event(id);
        QCoreApplication::sendEvent(timer.Object, &event);
        fired = true;
        found = timers_.find(id);
        if (found != timers_.end()) found->second.Firing = false;
    }
    return fired;
}

void EpollDispatcher::wakeUp() {
    // Adding 1 to the eventfd's counter makes it readable, which ends an epoll_wait in progress.
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
}

void EpollDispatcher::interrupt() {
    // The flag only affects a processEvents call already past its first step; the next call clears
    // it.
    interrupted_ = true;
    wakeUp();
}

} // namespace quorvane::server
