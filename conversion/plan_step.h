#pragma once

namespace tovrin {

// What is done with a source before it is converted.
enum class PlanStep {
    Go,      // convert it
    Refuse,  // recognition refused it
    Skip,    // something stands at the target and replacing it was not agreed to
};

}  // namespace tovrin
