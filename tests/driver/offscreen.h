#pragma once

namespace kovanta {

/// Before the application is made: its windows go to an invisible screen of 1366 × 768.
void useOffscreen();

} // namespace kovanta
