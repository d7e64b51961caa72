// The paint board's vertex shader: the display's texture coordinates, and the same point in the
// paint texture (u_displayRect is the display's cell of its sheet, in texture coordinates).
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
uniform vec4 u_displayRect;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
varying mediump vec2 v_paintCoord;
void main()
{
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
    v_paintCoord = (a_texCoord - u_displayRect.xy) / u_displayRect.zw;
}
