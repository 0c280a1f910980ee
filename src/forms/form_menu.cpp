/*
 * Formats a menu entry's name, appending its index when not negative.
 */
#include "forms/form_menu.h"

namespace velmar {

std::string MenuItem::DisplayName() const {
  return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}

}  // namespace velmar
