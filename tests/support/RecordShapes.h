#pragma once

// Runs SDK records through tables of wrong-shape documents. Each record's test gives its own table:
// the document, the expected result, the reports in order, and the members the reading must leave
// (written as edits of a default record, so a case names only what it changes; every member of the
// record's field tables is compared). The texts that give no document at all are the same for every
// record and come from `unreadableDocuments`.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "sdk/config/FieldTable.h"
#include "sdk/core/Error.h"
#include "sdk/core/Schedule.h"

namespace recordtest {

// One report of `nimbo::Error`, by the name of its domain ("JsonError").
struct Report {
    std::string domain;
    std::string event;
    std::string reason;
    bool operator==(const Report& other) const {
        return domain == other.domain && event == other.event && reason == other.reason;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Report& r) {
    return out << "{" << r.domain << ", " << r.event << ", " << r.reason << "}";
}

// The reports the SDK makes while it lives; they arrive on the SDK loop, which `take` ticks.
class Reports {
public:
    Reports() {
        nimbo::Error::setCallback([this](const std::string& name, const std::string& event,
                                         const std::string& reason) {
            const std::string prefix = "NBError_";
            heard_.push_back({name.compare(0, prefix.size(), prefix) == 0 ? name.substr(prefix.size()) : name,
                              event, reason});
        });
    }
    ~Reports() { nimbo::Error::setCallback({}); }
    Reports(const Reports&) = delete;
    Reports& operator=(const Reports&) = delete;

    // Everything reported since the last take.
    std::vector<Report> take() {
        nimbo::Schedule::getInstance()->update(0.0f);
        std::vector<Report> taken;
        taken.swap(heard_);
        return taken;
    }

private:
    std::vector<Report> heard_;
};

inline Report json(const std::string& event, const std::string& reason) {
    return {"JsonError", event, reason};
}
inline Report notFound(const std::string& event, const std::string& pointer) {
    return json(event, "Deserialize Error: \"" + pointer + "\" is not found");
}
inline Report notOfType(const std::string& event, const std::string& pointer, const std::string& type) {
    return json(event, "Deserialize Error: \"" + pointer + "\" value is not " + type);
}

template <typename R>
struct Shape {
    const char* name;
    std::string document;
    bool result;
    std::vector<Report> reports;
    // Edits a default record into the one the reading must leave; empty: the default record.
    std::function<void(R&)> expected = {};
    // Further checks of what the tables do not hold (maps, lists of records).
    std::function<void(const R&)> check = {};
};

// Texts that give no document: whatever the record, it refuses them with one report, unchanged.
template <typename R>
std::vector<Shape<R>> unreadableDocuments(const std::string& event) {
    const std::vector<Report> isNull = {json(event, "Deserialize Error: json result is null.")};
    return {
        {"empty text", "", false, isNull},
        {"blanks", " \n\t", false, isNull},
        {"not JSON", "nonsense", false, isNull},
        {"null", "null", false, isNull},
        {"truncated object", "{\"a\":1", false, isNull},
        {"trailing comma", "{\"a\":1,}", false, isNull},
        {"two roots", "{} {}", false, isNull},
        {"bad bytes outside a text", "{\"a\":\xff}", false, isNull},
        {"number beyond double", "1e400", false, isNull},
        {"member beyond double", "{\"a\":-1e400}", false, isNull},
        {"NUL in place of a value", std::string("{\"a\":\0 1}", 9), false, isNull},
        {"nested far too deep", "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}", false,
         isNull},
    };
}

namespace detail {

template <typename T>
std::string show(const T& value) {
    std::ostringstream out;
    if constexpr (std::is_same_v<T, std::string>) {
        out << '"' << value << '"';
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        out << '[';
        for (size_t i = 0; i < value.size(); ++i) {
            out << (i ? "," : "") << '"' << value[i] << '"';
        }
        out << ']';
    } else if constexpr (std::is_enum_v<T>) {
        out << static_cast<long long>(value);
    } else {
        out << value;
    }
    return out.str();
}

// Every member that the table reads or writes, compared between two records.
template <typename R, typename B>
void compare(const R& actual, const R& expected, const nimbo::FieldTable<B>& table) {
    const auto one = [&](const char* name, const typename nimbo::FieldTable<B>::Member& member) {
        std::visit(
            [&](auto m) {
                if (m == nullptr) {
                    return;
                }
                const auto& a = actual.*m;
                const auto& e = expected.*m;
                EXPECT_TRUE(a == e) << table.event() << " member " << name << ": " << show(a) << ", expected "
                                    << show(e);
            },
            member);
    };
    for (const auto& row : table.reads()) {
        if (!row.step) {
            one(row.pointer, row.member);
        }
    }
    for (const auto& row : table.writes()) {
        if (!row.constant && !row.computed) {
            one(row.name, row.member);
        }
    }
}

}  // namespace detail

struct Options {
    // Records that are never written: `serialize` stays "" after every reading.
    bool serializesEmpty = false;
};

// Feeds each document to a fresh record and checks result, reports and members against the case.
// `tables`: the field tables of the record and of its bases.
template <typename R, typename... B>
void expectShapes(const std::vector<Shape<R>>& shapes, Options options,
                  const nimbo::FieldTable<B>&... tables) {
    Reports reports;
    for (const Shape<R>& shape : shapes) {
        SCOPED_TRACE(shape.name);
        R record;
        const bool result = record.deserialize(shape.document);
        EXPECT_EQ(result, shape.result);
        EXPECT_EQ(reports.take(), shape.reports);
        R expected;
        if (shape.expected) {
            shape.expected(expected);
        }
        (detail::compare(record, expected, tables), ...);
        if (shape.check) {
            shape.check(record);
        }
        if (options.serializesEmpty) {
            EXPECT_EQ(record.serialize(), "");
            EXPECT_TRUE(reports.take().empty());
        }
    }
}

template <typename R, typename... B>
void expectShapes(const std::vector<Shape<R>>& shapes, const nimbo::FieldTable<B>&... tables) {
    expectShapes(shapes, Options{}, tables...);
}

}  // namespace recordtest
