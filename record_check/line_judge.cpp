#include "record_check/line_judge.h"

#include "format_rules/record_characters.h"

#include <algorithm>

namespace tovrin::record_check {

namespace {

using line_layouts::FieldType;

bool IsDigit(char c) { return static_cast<unsigned char>(c) - 48U <= 9; }  // '0' to '9'

// Where a field that started at `p` ends: its comma or the end of the line. Byte by byte:
// fields are short, most a few bytes.
const char* CommaOrEnd(const char* p, const char* end)
{
    while (p != end && *p != ',')
        ++p;
    return p;
}

bool Listed(const std::vector<std::string>* allowed, std::string_view value)
{
    return allowed == nullptr || std::find(allowed->begin(), allowed->end(), value) != allowed->end();
}

}  // namespace

LineJudge::LineJudge(const line_layouts::LineLayout& layout)
{
    for (const auto& field : layout.Fields) {
        Rule rule;
        rule.Type = field.Number == 1 ? FieldType::Any : field.Type;  // the kind is the caller's
        rule.Required = field.Required;
        rule.MaxLength = static_cast<unsigned>(std::max(field.MaxLength, 0));
        const auto& allowed = field.Type == FieldType::Text ? field.AllowedCp866 : field.Allowed;
        rule.Allowed = allowed.empty() ? nullptr : &allowed;
        rules_.push_back(rule);
    }
    if (rules_.size() > static_cast<std::size_t>(kMaxFields))
        rules_.clear();  // never judged: the full check tells
}

// Inline in the loop over the fields: it runs for every field of a file. The kinds are asked
// in the order of their frequency, as plain branches: a jump table's one indirect jump per
// field is mispredicted far more often.
[[gnu::always_inline]] inline bool LineJudge::FieldSound(const Rule& rule, const char* p, const char* end,
                                                         const char*& fieldEnd, std::int64_t& value)
{
    const FieldType type = rule.Type;
    if (type == FieldType::Text) {
        // One pass to the comma: the opening quote, and no quote but the closing one.
        const char* q = p == end ? p : p + 1;
        const char* quote = nullptr;
        bool quotes = false;   // more than one after the opening
        bool invalid = false;  // a control or box-drawing byte: told by the full check
        for (; q != end && *q != ','; ++q) {
            invalid |= record_characters::InvalidByte(static_cast<unsigned char>(*q));
            if (*q == '"') {
                quotes = quotes || quote != nullptr;
                quote = q;
            }
        }
        fieldEnd = q;
        if (p == end || *p != '"' || quote != q - 1 || quotes || invalid)
            return false;
        const std::string_view inner(p + 1, static_cast<std::size_t>(q - p - 2));
        if (inner.empty())
            return !rule.Required;
        return Listed(rule.Allowed, inner) && (rule.MaxLength == 0 || inner.size() <= rule.MaxLength);
    }
    if (type == FieldType::Number) {
        const char* q = p;
        std::int64_t number = 0;
        for (; q != end && IsDigit(*q) && q - p < 18; ++q)
            number = number * 10 + (*q - '0');
        if (q != end && *q != ',')
            return false;  // not digits only, or more than 18
        fieldEnd = q;
        value = number;
        const auto size = static_cast<std::size_t>(q - p);
        if (size == 0)
            return !rule.Required;
        return (rule.MaxLength == 0 || size <= rule.MaxLength) && Listed(rule.Allowed, {p, size});
    }
    if (type == FieldType::Amount) {
        fieldEnd = p;
        if (p == end || *p == ',') {
            value = 0;
            return !rule.Required;
        }
        return ReadKopecks(fieldEnd, end, value);
    }
    if (type == FieldType::Date || type == FieldType::OptionalDate) {
        const auto rest = end - p;
        if (rest >= 2 && p[0] == '"' && p[1] == '"' && (rest == 2 || p[2] == ',')) {
            fieldEnd = p + 2;
            return type == FieldType::OptionalDate;
        }
        bool formOk = false;
        const auto date = rest < 12 || (rest > 12 && p[12] != ',') ? std::nullopt : ParseDate({p, 12}, formOk);
        if (!date)
            return false;
        fieldEnd = p + 12;
        value = *date;
        return true;
    }
    fieldEnd = CommaOrEnd(p, end);
    const std::string_view field(p, static_cast<std::size_t>(fieldEnd - p));
    if (type == FieldType::InsuranceNumber) {
        const auto inner = Unquoted(field);
        return inner && InsuranceShaped(*inner);
    }
    if (type == FieldType::Requisite) {
        const std::string_view inner = Unquoted(field).value_or(field);
        return !inner.empty() && inner != "0" && record_characters::FirstInvalid(field) == std::string_view::npos;
    }
    return true;  // Any
}

bool LineJudge::Judge(std::string_view line)
{
    doubtful_ = 0;
    const std::size_t count = rules_.size();
    if (count == 0)
        return false;
    line_ = line.data();
    const char* const begin = line.data();
    const char* const end = begin + line.size();
    const char* p = begin;
    for (std::size_t k = 0; k < count; ++k) {
        starts_[k] = static_cast<unsigned>(p - begin);
        const char* fieldEnd = nullptr;
        std::int64_t value = 0;
        const bool sound = FieldSound(rules_[k], p, end, fieldEnd, value);
        values_[k] = value;
        if (!sound) {
            doubtful_ |= std::uint64_t{1} << k;
            fieldEnd = CommaOrEnd(p, end);
        }
        // fieldEnd stands on the field's comma or at the end of the line.
        if (k + 1 < count) {
            if (fieldEnd == end)
                return false;  // fewer fields than the layout's
            p = fieldEnd + 1;
        } else if (fieldEnd != end) {
            return false;  // more fields
        }
    }
    starts_[count] = static_cast<unsigned>(line.size()) + 1;
    return true;
}

}  // namespace tovrin::record_check
