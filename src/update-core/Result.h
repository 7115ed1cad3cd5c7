#pragma once

#include <optional>
#include <string>
#include <utility>

namespace cartolo {

// A value or the text of what went wrong. The update core reports every
// failure this way; no exception leaves the library.
template <typename T>
class Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    static Result failure(std::string error) { return Result(Error{std::move(error)}); }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T &value() const & { return *m_value; }
    T &value() & { return *m_value; }
    T &&value() && { return std::move(*m_value); }
    const T &operator*() const & { return *m_value; }
    const T *operator->() const { return &*m_value; }
    T *operator->() { return &*m_value; }
    // Empty on success.
    const std::string &error() const { return m_error; }

private:
    struct Error { std::string text; };
    explicit Result(Error e) : m_error(std::move(e.text)) {}

    std::optional<T> m_value;
    std::string m_error;
};

// For operations that return nothing but may fail.
struct Done {};
using Status = Result<Done>;
inline Status success() { return Done{}; }

} // namespace cartolo
