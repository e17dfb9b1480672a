// Averages a square grid of samples around each point, weighted by a bell curve.
precision highp float;

uniform sampler2D picture;
uniform vec2 resolution;   // the texture's size in pixels
uniform float blurRadius;  // from the middle of the grid to its side, in those pixels
uniform float sampleNum;   // samples along a side

varying vec2 vTexturePoint;
varying vec4 vColor;

// Loops need a constant bound in this language.
const int kMostSamples = 32;

void main() {
  int side = blurRadius > 0.0 ? int(clamp(sampleNum, 1.0, float(kMostSamples))) : 1;
  vec4 sum = vec4(0.0);
  float weights = 0.0;
  for (int row = 0; row < kMostSamples; ++row) {
    if (row >= side) break;
    for (int column = 0; column < kMostSamples; ++column) {
      if (column >= side) break;
      // The middle of this cell of the grid, between -1 and 1.
      vec2 place = (2.0 * vec2(column, row) + 1.0) / float(side) - 1.0;
      float weight = exp(-2.0 * dot(place, place));
      sum += weight * texture2D(picture, vTexturePoint + place * blurRadius / resolution);
      weights += weight;
    }
  }
  gl_FragColor = sum / weights * vColor;
}
