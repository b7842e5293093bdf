// A step of the match that may have to wait for the table: a C++20 coroutine that starts when it
// is awaited (co_await) and hands its result, or what it threw, back to the step that awaited it.
//
// The engine's stages are written as steps, in the order they run, and the table's waits are the
// places where a step may stop: when the table ends a wait at once, the steps run straight through;
// when it ends it later, the outermost call returns and the whole chain of steps is kept, to go on
// from that very place when the table tells the engine the wait is over.
//
// Await a step as a statement of its own or on the right of an assignment, and await only steps
// and the plainest of waits: the compiler the game is built with (GCC 12) loses a step awaited
// inside a condition (`if (co_await ...)`, a loop's test) or chosen by `?:` between two steps, and
// corrupts memory around an awaited object that holds a std::optional.
#pragma once

#include <array>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <new>
#include <optional>
#include <utility>

namespace quorvane {

template <typename T> class Step;

namespace step_detail {

// The steps' frames, kept by size for the next steps of the thread once their step is over: a match
// runs hundreds of thousands of steps a second in the simulator, and the allocator would be asked
// for each. Under AddressSanitizer every frame is the allocator's, so that a frame used after its
// step is over is caught.
class FrameStore {
public:
    static void* Take(std::size_t size) {
        const std::size_t kind = KindOf(size);
        if (!Pooled(kind)) return ::operator new(size);
        FrameStore& store = Mine();
        if (Free* free = store.free_[kind]) {
            store.free_[kind] = free->Next;
            return free;
        }
        return ::operator new(kind* Granule);
    }
    static void Give(void* frame, std::size_t size) noexcept {
        const std::size_t kind = KindOf(size);
        if (!Pooled(kind)) return ::operator delete(frame);
        FrameStore& store = Mine();
        store.free_[kind] = new (frame) Free{store.free_[kind]};
    }

    FrameStore() = default;
    FrameStore(const FrameStore&) = delete;
    FrameStore& operator=(const FrameStore&) = delete;
    ~FrameStore() {
        for (Free* free : free_)
            while (free != nullptr)
                ::operator delete(std::exchange(free, free->Next));
    }

private:
    struct Free {
        Free* Next;
    };
    static constexpr std::size_t Granule = 64;
    static constexpr std::size_t Kinds = 32; // frames up to 2 KiB are kept
    static std::size_t KindOf(std::size_t size) { return (size + Granule - 1) / Granule; }
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool Keeps = false;
#else
    static constexpr bool Keeps = true;
#endif
    static bool Pooled(std::size_t kind) {
        return Keeps && kind < Kinds;
    }
    static FrameStore& Mine() {
        thread_local FrameStore store;
        return store;
    }
    std::array<Free*, Kinds> free_{};
};

// What every step's promise keeps: the step that awaits it, and what it threw.
struct PromiseBase {
    std::coroutine_handle<> awaiting = std::noop_coroutine();
    std::exception_ptr thrown;

    static void* operator new(std::size_t size) { return FrameStore::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FrameStore::Give(frame, size); }

    std::suspend_always initial_suspend() noexcept { return {}; }
    // A finished step goes straight on with the step that awaited it (none for the outermost).
    struct GoBack {
        bool await_ready() noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) noexcept {
            return done.promise().awaiting;
        }
        void await_resume() noexcept {}
    };
    GoBack final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { thrown = std::current_exception(); }
    void RethrowIfThrown() const {
        if (thrown) std::rethrow_exception(thrown);
    }
};

template <typename T> struct Promise : PromiseBase {
    std::optional<T> value;
    Step<T> get_return_object() noexcept;
    template <typename From> void return_value(From&& from) { value.emplace(std::forward<From>(from)); }
    T Take() {
        RethrowIfThrown();
        return std::move(*value);
    }
};

template <> struct Promise<void> : PromiseBase {
    Step<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void Take() const { RethrowIfThrown(); }
};

} // namespace step_detail

template <typename T = void> class [[nodiscard]] Step {
public:
    using promise_type = step_detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Step() = default;
    explicit Step(Handle handle) : handle_(handle) {}
    Step(Step&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Step& operator=(Step&& other) noexcept {
        if (this != &other) {
            Drop();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    // A step dropped while it waits is dropped with every step it awaits.
    ~Step() { Drop(); }

    // Awaited by another step: runs until it is over or waits for the table.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        handle_.promise().awaiting = awaiting;
        return handle_;
    }
    T await_resume() { return handle_.promise().Take(); }

    // The outermost step: started by its owner, which then reads whether it is over.
    void Start() { handle_.resume(); }
    bool Over() const { return !handle_ || handle_.done(); }
    // Its result once over; what it threw is thrown again here.
    T Result() { return handle_.promise().Take(); }

private:
    void Drop() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace step_detail {

template <typename T> Step<T> Promise<T>::get_return_object() noexcept {
    return Step<T>(Step<T>::Handle::from_promise(*this));
}

inline Step<void> Promise<void>::get_return_object() noexcept {
    return Step<void>(Step<void>::Handle::from_promise(*this));
}

} // namespace step_detail

} // namespace quorvane
