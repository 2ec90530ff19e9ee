#pragma once

namespace engine {

// The keys a game reacts to; Back is the Android back key.
enum class KeyCode { Unknown, Back, Menu, Enter, Escape, Space };

}  // namespace engine
