#pragma once
// An untyped member: unset, a Boolean, a number or a string.
#include <string>
#include <variant>

namespace rt {

// No text: that of a member that holds none, the name of a clip without one, the label of a frame
// without one.
inline const std::string kNoText;

class Value {
public:
    Value() = default;
    Value(bool b) : v_(b) {}
    Value(int n) : v_(static_cast<double>(n)) {}
    Value(double n) : v_(n) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}

    bool isUnset() const { return v_.index() == 0; }
    bool isBool() const { return v_.index() == 1; }
    bool isNumber() const { return v_.index() == 2; }
    bool isString() const { return v_.index() == 3; }

    // `== true` and `== false` as the game's scripts test them: an unset member equals neither.
    bool isTrue() const { return isBool() && std::get<bool>(v_); }
    bool isFalse() const { return isBool() && !std::get<bool>(v_); }

    double number() const { return isNumber() ? std::get<double>(v_) : 0.0; }
    const std::string& string() const { return isString() ? std::get<std::string>(v_) : kNoText; }

    // Text as the script runner and the trace show it: unset, true, false, 12, word.
    std::string text() const;

    bool operator==(const Value& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, bool, double, std::string> v_;
};

}  // namespace rt
