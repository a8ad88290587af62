#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tessara {

struct RoutineState;

// Timed logic that reads top to bottom. Write it as a member function that takes its arguments by value, and run it
// with Component::start. It may `co_await` the waits below, a Tween, a RoutineHandle, or another Routine, which then
// runs as part of this one.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
    };
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineState* state = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// What a routine waits for.
struct [[nodiscard]] Wait {
  enum class Kind { Seconds, EndOfFrame, Condition };
  Kind kind = Kind::Seconds;
  double remaining = 0;
  std::function<bool()> condition;

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(Routine::Handle routine);
  void await_resume() const {}
};

// Game time; always at least until the next frame.
Wait seconds(double duration);
Wait nextFrame();
Wait endOfFrame();
// Checked at once, and then once a frame.
Wait until(std::function<bool()> condition);

// A started routine. An empty or finished one may be stopped all the same.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool running() const;
  // A routine that stops itself goes on to its next wait.
  void stop();
  Wait operator co_await() const;

 private:
  std::weak_ptr<RoutineState> state_;
};

}  // namespace tessara
