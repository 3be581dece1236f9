// Any text as an amount. The quick path for plain amounts and the general one must agree,
// and the general one must give the same result for the same value spelled without an
// exponent. "~d" in the input stands for 10^d - 1 more copies of the byte before it, so
// that very long fractions and zero runs are in reach: "0.0~61e1000020".
#include "record_text/amount.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kMaxText = 4 << 20;

std::string Expand(const std::uint8_t* data, std::size_t size)
{
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '~' && i + 1 < size && data[i + 1] >= '0' && data[i + 1] <= '6' && !text.empty()) {
            std::size_t copies = 1;
            for (int d = data[i + 1] - '0'; d > 0; --d)
                copies *= 10;
            text.append(std::min(copies - 1, kMaxText - std::min(kMaxText, text.size())), text.back());
            ++i;
        } else {
            text.push_back(c);
        }
    }
    return text;
}

// The value as this target reads it on its own: sign, significant digits and the place of
// the point (value = 0.digits * 10^point).
struct Value {
    bool negative = false;
    std::string digits;  // no leading or trailing zeros; empty is zero
    std::int64_t point = 0;
};

constexpr std::int64_t kHuge = 1'000'000'000'000'000'000;

std::optional<Value> Read(std::string_view text)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return std::nullopt;
    Value value;
    if (text[i] == '+' || text[i] == '-')
        value.negative = text[i++] == '-';
    std::string all;
    std::int64_t wholeDigits = -1;
    for (; i < text.size() && (digit(text[i]) || (text[i] == '.' && wholeDigits < 0)); ++i) {
        if (text[i] == '.')
            wholeDigits = static_cast<std::int64_t>(all.size());
        else
            all.push_back(text[i]);
    }
    if (all.empty())
        return std::nullopt;
    if (wholeDigits < 0)
        wholeDigits = static_cast<std::int64_t>(all.size());
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        const std::size_t start = i;
        while (i < text.size() && digit(text[i]))
            ++i;
        if (i == start)
            return std::nullopt;
        std::string_view digits = text.substr(start, i - start);
        digits.remove_prefix(std::min(digits.size(), digits.find_first_not_of('0')));
        if (digits.size() > 18) {
            exponent = kHuge;
        } else {
            for (const char c : digits)
                exponent = exponent * 10 + (c - '0');
        }
        if (negative)
            exponent = -exponent;
    }
    i = std::min(text.size(), text.find_first_not_of(' ', i));
    if (i != text.size())
        return std::nullopt;
    const std::size_t first = all.find_first_not_of('0');
    if (first == std::string::npos)
        return value;  // zero
    const std::size_t last = all.find_last_not_of('0');
    value.digits = all.substr(first, last - first + 1);
    value.point = wholeDigits - static_cast<std::int64_t>(first) + exponent;
    return value;
}

// The same value in plain decimals, when it is neither far too large nor far too small.
std::optional<std::string> Spelled(const Value& value)
{
    std::string text = value.negative ? "-" : "";
    const auto n = static_cast<std::int64_t>(value.digits.size());
    if (value.point >= n) {
        text += value.digits + std::string(static_cast<std::size_t>(value.point - n), '0');
    } else if (value.point > 0) {
        text += value.digits.substr(0, static_cast<std::size_t>(value.point)) + "."
            + value.digits.substr(static_cast<std::size_t>(value.point));
    } else {
        text += "0." + std::string(static_cast<std::size_t>(-value.point), '0') + value.digits;
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tovrin;
    const std::string text = Expand(data, size);
    const std::optional<DecimalAmount> parsed = ParseAmount(text);
    const std::optional<Value> value = Read(text);
    if (parsed.has_value() != value.has_value())
        __builtin_trap();
    for (const std::int64_t start : {std::int64_t{0}, std::int64_t{-7}, std::numeric_limits<std::int64_t>::max() - 3,
                                     std::numeric_limits<std::int64_t>::min() + 3}) {
        std::int64_t quick = start;
        const AddResult result = AddAmountText(quick, text);
        if (!parsed) {
            if (result != AddResult::NotANumber)
                __builtin_trap();
            continue;
        }
        const std::optional<std::int64_t> general = AddToTotal(start, *parsed);
        if (result != (general ? AddResult::Added : AddResult::OutOfRange) || quick != general.value_or(start))
            __builtin_trap();

        // The value judged by this target's own reading.
        std::optional<std::int64_t> expected;
        if (value->digits.empty() || value->point < -8) {
            expected = start;  // zero, or far below one ten-thousandth
        } else if (value->point <= 20) {
            std::int64_t spelled = start;
            const AddResult again = AddAmountText(spelled, *Spelled(*value));
            if (again == AddResult::NotANumber)
                __builtin_trap();
            if (again == AddResult::Added)
                expected = spelled;
        }  // else far above the range: out of range
        if (general != expected)
            __builtin_trap();
    }
    return 0;
}
