/*
 * Defines the constructors, assignments, destructor and equality that the record structs declare,
 * by expanding the table list again with a TABLE that writes definitions.
 */
#include "data/records.h"

// Copying a record of 130 members is much code, so it is compiled once, here.
namespace kovanta {

// The defaulted equality compares every member, a hidden key included.
#define TABLE(Type, ...)                                                                                               \
    Type::Type() = default;                                                                                            \
    Type::Type(const Type&) = default;                                                                                 \
    Type::Type(Type&&) noexcept = default;                                                                             \
    Type& Type::operator=(const Type&) = default;                                                                      \
    Type& Type::operator=(Type&&) noexcept = default;                                                                  \
    Type::~Type() = default;                                                                                           \
    bool Type::operator==(const Type&) const = default;
// These expand to nothing, since the members are already declared in the struct; only the TABLE
// entries produce code here.
#define FIELD(...)
#define HIDDEN_KEY()
#define TAG(...)
#define INDEX(name)
#define END_TABLE()
#include "data/tables/all.def"

} // namespace kovanta
