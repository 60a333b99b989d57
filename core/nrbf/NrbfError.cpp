/*
 * Joins offset and expectation into one message before the text is moved away.
 */
#include "core/nrbf/NrbfError.h"

#include <utility>

NrbfError::NrbfError(std::size_t offset, std::string esperado)
    : std::runtime_error("save file, byte " + std::to_string(offset) + ": expected " + esperado),
      offset_(offset),
      esperado_(std::move(esperado)) {}
