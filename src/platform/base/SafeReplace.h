#pragma once
// Every save of the program: the whole new contents go to a temporary file in the target's own
// folder, are flushed to disk, and only then renamed over the target. A failure at any step
// removes the temporary file, leaves the previous file as it was, and raises EInOutError.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

namespace orvik {

void ReplaceFileSafely(const std::filesystem::path& target, std::span<const std::uint8_t> contents);
void ReplaceFileSafely(const std::filesystem::path& target, std::string_view contents);

namespace detail {
// Writes a chunk to a file descriptor, returning the count written or -1 (as ::write does).
// Tests put a failing one in its place to check that a broken save destroys nothing.
using WriteChunk = std::function<long(int fd, const std::uint8_t* data, std::size_t size)>;
void ReplaceFileSafely(const std::filesystem::path& target, std::span<const std::uint8_t> contents,
                       const WriteChunk& writeChunk);
} // namespace detail

} // namespace orvik
