#pragma once

#include "platform/values/value.h"

namespace kovanta {

struct Context;

/// The archive's export button: offers the two accounting programs when the own firm names two, and runs the export
/// with its dialogs. `firm` is the own firm of the highlighted invoice; 0 stands for the first one.
void exportInvoices(Context& context, Id firm);

} // namespace kovanta
