// Friend rooms are found by the name the players type. Room ids may only use [A-Za-z0-9_-], so the
// id is the name's UTF-8 bytes in base64url without padding: "Kitchen" -> "S2l0Y2hlbg".
export const MAX_NAME_LENGTH = 16; // in Unicode code points

export function isValidName(name) {
  if (typeof name !== "string" || !name.isWellFormed()) return false;
  const length = [...name].length;
  return length >= 1 && length <= MAX_NAME_LENGTH;
}

export function roomIdForName(name) {
  return Buffer.from(name, "utf8").toString("base64url");
}
