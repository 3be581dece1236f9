#pragma once

namespace tovrin {

// The wizard's steps, by their numbers.
enum class WizardStep { Introduction = 1, SourceFile = 2, TargetFolder = 3, Summary = 4 };

}  // namespace tovrin
