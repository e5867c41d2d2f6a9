#pragma once

#include "services/reason_texts.hpp"

namespace kib {

/// Why the server turns down a "JoinQueue".
inline constexpr ReasonText kQueueRefusals[] = {
    {"AlreadyPlaying", "CANT_QUEUE_ALREADY_PLAYING"},
    {"DoesntExist", "CANT_QUEUE_DOESNT_EXIST"},
    {"Dead", "CANT_QUEUE_DOESNT_EXIST"},
    {"AlreadyHere", "CANT_QUEUE_ALREADY_THERE"},
    {"WrongPassword", "CANT_QUEUE_BAD_PASS"},
    {"AnyTimeLocked", "CANT_QUEUE_ANYTIME_DISABLED"},
};

}  // namespace kib
