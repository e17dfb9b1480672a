#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/Canvas.h"

namespace engine {

/// The renderer's copies of textures. It keeps those in use and a few small ones that may soon be
/// back. A new picture takes over the storage of an old one of its size, as a story's backgrounds
/// and figures all are; that is quicker, and leaves no gaps in the driver's heap.
class TextureUploads {
 public:
  TextureUploads();
  ~TextureUploads();
  TextureUploads(const TextureUploads&) = delete;
  TextureUploads& operator=(const TextureUploads&) = delete;

  /// Uploads all that `canvas` draws, and frees what there is no room for.
  void prepare(const Canvas& canvas);
  /// One of that canvas's textures; null is plain white.
  void bind(const TexturePtr& texture) const;

 private:
  class Upload;
  using Uploads = std::vector<std::unique_ptr<Upload>>;

  [[nodiscard]] Upload* find(const TexturePtr& texture) const;
  [[nodiscard]] Uploads takeOutSurplus();

  std::unique_ptr<Upload> white_;
  Uploads uploads_;
  long frame_ = 0;
};

}  // namespace engine
