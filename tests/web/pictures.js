// Decodes a picture in the page (the browser's own decoders) and says how it looks.
'use strict';

// {width, height, spread (mean standard deviation of the channels), brightness (mean, 0-255)}.
async function pictureStats(page, bytes, type) {
  return page.evaluate(async ([base64, mime]) => {
    const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([data], { type: mime }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const sum = [0, 0, 0];
    const squares = [0, 0, 0];
    const count = pixels.length / 4;
    for (let i = 0; i < pixels.length; i += 4) {
      for (let c = 0; c < 3; ++c) {
        sum[c] += pixels[i + c];
        squares[c] += pixels[i + c] * pixels[i + c];
      }
    }
    const mean = sum.map((s) => s / count);
    const deviation = squares.map((s, c) => Math.sqrt(Math.max(0, s / count - mean[c] * mean[c])));
    return { width: bitmap.width, height: bitmap.height, spread: deviation.reduce((a, b) => a + b) / 3,
             brightness: mean.reduce((a, b) => a + b) / 3 };
  }, [Buffer.from(bytes).toString('base64'), type]);
}

module.exports = { pictureStats };
