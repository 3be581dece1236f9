// A header that needs nothing of the project.
#include <string>
