#pragma once

#include "app/core/users/security.h"

#include <vector>

namespace kovanta {

struct NamedRight
{
    Right right;
    QString label;
};

/// The rights of one topic: a page of the editor, a section of the print.
struct RightGroup
{
    QString caption;
    std::vector<NamedRight> rights;
};

const std::vector<RightGroup>& rightGroups();

} // namespace kovanta
