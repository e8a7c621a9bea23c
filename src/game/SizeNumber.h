// A text size as a rich-text tag writes it: a whole number without decimals, otherwise the
// shortest decimal form ("27", "22.5").
#pragma once

#include <string>

std::string SizeNumber(float size);
