// A small PNG encoder for test images: stored (uncompressed) zlib blocks, no library.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

uint32_t Crc32(const uint8_t *p, size_t cb, uint32_t crc = 0);
uint32_t Adler32(const uint8_t *p, size_t cb);

// rgb holds height rows of width RGB triples, top row first, no padding.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t> &rgb);
bool WritePng(const std::string &path, int width, int height, const std::vector<uint8_t> &rgb);
