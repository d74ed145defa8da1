#pragma once
// What may run on a scan's worker threads: a function of a record made of a plain function (no
// captures, so it reaches no window) and, when it needs them, values copied when it is made (the
// criteria typed, today's date). Such a function reads nothing another thread could change.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/record.h"

template <typename Signature>
class RecordFunction;

template <typename R, typename... Args>
class RecordFunction<R(const Record&, Args...)> {
 public:
  RecordFunction() = default;
  // A plain function, or a lambda that captures nothing (one that does is refused here).
  template <typename F, typename = std::enable_if_t<std::is_convertible_v<F, R (*)(const Record&, Args...)>>>
  RecordFunction(F f)  // NOLINT(google-explicit-constructor): given where a test or step is expected
      : call_(static_cast<R (*)(const Record&, Args...)>(f)) {}
  template <typename V>
  RecordFunction(R (*f)(const Record&, const V&, Args...), V values)
      : call_([f, v = std::make_shared<const V>(std::move(values))](const Record& rec, Args... args) {
          return f(rec, *v, std::forward<Args>(args)...);
        }) {}

  explicit operator bool() const { return bool(call_); }
  R operator()(const Record& rec, Args... args) const { return call_(rec, std::forward<Args>(args)...); }

 private:
  std::function<R(const Record&, Args...)> call_;
};

// Whether a record belongs in a list.
using RecordTest = RecordFunction<bool(const Record&)>;
