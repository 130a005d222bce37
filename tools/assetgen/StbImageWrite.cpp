// The one translation unit that holds the PNG writer's implementation. Its pixels are packed by
// zlib at its best level, which makes the art a third smaller than the writer's own deflate.
#include <zlib.h>

#include <cstdlib>

namespace {

// The writer frees what this returns with free().
unsigned char* ZlibCompress(unsigned char* data, int length, int* packedLength, int /*quality*/) {
  uLongf size = compressBound(uLong(length));
  auto* packed = static_cast<unsigned char*>(std::malloc(size));
  if (packed && compress2(packed, &size, data, uLong(length), Z_BEST_COMPRESSION) == Z_OK) {
    *packedLength = int(size);
    return packed;
  }
  std::free(packed);
  return nullptr;
}

}  // namespace

#define STBIW_ZLIB_COMPRESS ZlibCompress
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
