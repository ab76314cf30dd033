/*
 * Turns the table list into one struct per table by defining macros and then including the list.
 * TABLE opens a struct, FIELD and HIDDEN_KEY add its members, and END_TABLE closes it, so the
 * entries of a table must stand between the two. The special members are only declared here and
 * get their bodies in records.cpp.
 */
#pragma once

#include "data/declaration.h"
#include "data/dictionary.h"

// One plain struct per table (ObjednRow, ZakazRow, ...), with a member per field. A new one holds empty values;
// `withDefaults` in record.h gives the declared defaults.
namespace kovanta {

// `Record` lets an object derived from the struct be viewed as the plain struct, from whose start
// the offsets count. `table()` looks the description up by name on its first call and keeps the
// reference.
#define TABLE(Type, name, firstId, comment)                                                                            \
    struct Type                                                                                                        \
    {                                                                                                                  \
        using Record = Type;                                                                                           \
        static const Table& table()                                                                                    \
        {                                                                                                              \
            static const Table& description = tableNamed(name);                                                        \
            return description;                                                                                        \
        }                                                                                                              \
        Type();                                                                                                        \
        Type(const Type&);                                                                                             \
        Type(Type&&) noexcept;                                                                                         \
        Type& operator=(const Type&);                                                                                  \
        Type& operator=(Type&&) noexcept;                                                                              \
        ~Type();                                                                                                       \
        bool operator==(const Type&) const;
// The member type comes from the declaration type, and the braces make numbers and flags start at
// zero or false rather than undefined.
#define FIELD(name, type, ...) decltype(declaration::type)::Member name{};
// The key of a table that does not list it as a field; it is 0 until it is set.
#define HIDDEN_KEY() Id seq = 0;
#define TAG(...)
#define INDEX(name)
#define END_TABLE()                                                                                                    \
    }                                                                                                                  \
    ;
#include "data/tables/all.def"

} // namespace kovanta
